#pragma once

#include "ControlsLock.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <optional>

class CodeUnitEdit;
class KeyField;
class QAction;
class QMenu;
class QThread;
class TrackBar;
class WorkingGrid;

namespace KeyFinder {
struct Progress;
struct Result;
} // namespace KeyFinder

// Finding the key of the cryptogram in sight, in front of the class: «Подобрать ключ…» in the
// grid's menu and Ctrl+K, while there is a cryptogram and no key for it. The search runs on a
// thread of its own, so that the window stays live: the grid shows the first block of the best
// candidate so far, the narration line and the title tell how far it has come, and «Стоп» or Esc
// end it at once, leaving every field as it was. At its end the key it found, a string whose
// order is the order found, goes into «Ключ криптограммы» as one step of that field's history
// (or, for a table without a key, the sliders take its sides), and a question offers to decrypt
// with it.
class KeySearch : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QWidget *window;
        QMenu *menu; // where the action goes
        CodeUnitEdit *cryptogram;
        KeyField *decryptionKey;
        TrackBar *width;
        TrackBar *height;
        WorkingGrid *grid;
    };

    explicit KeySearch(const Controls &controls);
    ~KeySearch() override;

    QAction &action() { return *m_action; }
    bool isSearching() const { return m_thread != nullptr; }
    // Whether a search may start: a cryptogram, no key for it, and nothing else going on.
    void setAllowed(bool allowed);

    void start();
    void stop();

signals:
    // A sentence for the narration line.
    void told(const QString &sentence);
    // How far the search has come, from 0 to 100, while it runs.
    void progressed(int percent);
    void searchingChanged(bool searching);
    // The search found what it could and wrote it: the user may decrypt now.
    void decryptWanted();

private:
    void follow();
    void showProgress(const KeyFinder::Progress &progress);
    void ended(const KeyFinder::Result &result);
    void restoreGrid();

    Controls m_controls;
    QAction *m_action;
    bool m_allowed = true;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    std::optional<ControlsLock> m_lock;
};
