#pragma once

#include "BackgroundTask.h"
#include "ControlsLock.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CodeUnitEdit;
class KeyField;
class QAction;
class QMenu;
class QShortcut;
class TrackBar;
class WorkingGrid;

namespace KeyFinder {
struct Candidate;
struct Progress;
struct Result;
} // namespace KeyFinder

// Finding the key of the cryptogram in sight, in front of the class: «Подобрать ключ…» in the
// grid's menu and Ctrl+K, while there is a cryptogram and no key for it; at other times Ctrl+K
// says why not. A cryptogram that ends with a line break or holds spaces, which an encryption
// never writes, is asked about first: the search may go on without them. The search runs on a
// thread of its own, so that the window stays live: the grid shows the first block of the best
// candidate so far, the narration line and the title tell how far it has come, and «Стоп» or Esc
// end it at once, leaving every field as it was. At its end the key it found, a string whose
// order is the order found, goes into «Ключ криптограммы» as one step of that field's history
// (or, for a table without a key, the sliders take its sides, unless «Ключ» holds them: then it
// says which key to clear), the narration names the table's size, and a question offers to
// decrypt with it.
class KeySearch : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QWidget *window;
        QMenu *menu; // where the action goes
        CodeUnitEdit *cryptogram;
        KeyField *decryptionKey;
        KeyField *encryptionKey; // whose key may hold the table's size
        TrackBar *width;
        TrackBar *height;
        WorkingGrid *grid;
    };

    explicit KeySearch(const Controls &controls);

    QAction &action() { return *m_action; }
    bool isSearching() const { return m_task.isRunning(); }
    // The command of the run going on, as the title names it, or nothing: a search waits for it.
    void setRunning(const QString &command);

    // Starts a search, or says why it cannot start.
    void start();
    void stop();

signals:
    // A sentence for the narration line.
    void told(const QString &sentence);
    // A sentence of how far the search has come, for the narration line.
    void toldProgress(const QString &sentence);
    // How far the search has come, from 0 to 100, while it runs.
    void progressed(int percent);
    void searchingChanged(bool searching);
    // The search found what it could and wrote it: the user may decrypt now.
    void decryptWanted();

private:
    void follow();
    QString refusal() const;
    void offerCleaning(const QString &cryptogram);
    void search(const QString &cryptogram);
    void showProgress(const KeyFinder::Progress &progress);
    void ended(const KeyFinder::Result &result);
    QString apply(const KeyFinder::Candidate &best);
    void ask(const QString &question, std::function<void()> yes, std::function<void()> no = {});
    void restoreGrid();

    Controls m_controls;
    QAction *m_action;
    QShortcut *m_refused; // Ctrl+K while the action is not offered
    QString m_running;
    std::optional<ControlsLock> m_lock;
    BackgroundTask m_task; // last: a search under way is cancelled and waited for first
};
