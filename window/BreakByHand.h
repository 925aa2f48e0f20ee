#pragma once

#include "ControlsLock.h"

#include "cryptanalysis/Arrangement.h"
#include "cryptanalysis/Contacts.h"
#include "grid/WorkingGrid.h"

#include <QObject>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CodeUnitEdit;
class ContactMarks;
class KeyField;
class QAction;
class QPushButton;
class QShortcut;
class QThread;
class TrackBar;

// Breaking a cryptogram by hand, as classical cryptanalysis teaches: «Взломать вручную» lays the
// cryptogram of «Зашифрованный текст» into its table as the last pass of a decryption would, and
// the learner moves its columns, by the key cell with the mouse or with Ctrl+Shift+← and →, until
// the rows read as the language. A column's row moves with it. Between each two neighbouring
// columns a mark shows their contact by the digram test (see Contacts), the narration line tells
// the total, and «Подсказка» names the current column's best neighbours. Ctrl+Z and Ctrl+Shift+Z
// take moves back and again; Esc leaves and gives back the table, the sliders and the fields. When
// the rows read as the language the key goes into «Ключ криптограммы» and «Расшифровать» is
// offered.
class BreakByHand : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QWidget *window;
        WorkingGrid *grid;
        CodeUnitEdit *cryptogram;
        KeyField *decryptionKey;
        TrackBar *width;
        TrackBar *height;
        QPushButton *decrypt;
        // What the mode keeps from being used while it is on.
        QVector<QWidget *> locked;
        // Whether a run or a key's search goes on.
        std::function<bool()> busy;
    };

    BreakByHand(const Controls &controls, QObject *parent);
    ~BreakByHand() override;

    // «Взломать вручную», checkable, and «Подсказка», for the window and the grid's menu.
    QAction *action() const { return m_action; }
    QAction *hintAction() const { return m_hint; }
    bool isOn() const { return m_arrangement.has_value() || (m_guessing && !m_cancel); }
    // What the title adds while the mode is on: the moves and the hints.
    QString titlePart() const;

signals:
    // A sentence for the narration line.
    void told(const QString &sentence);
    // The mode went on or off, or its counts changed.
    void changed();

protected:
private:
    void turned(bool on);
    QString refusal() const;
    void guessSide();
    void lock();
    void open(int side);
    void layOut();
    void moveColumn(int from, int to);
    void goTo(int at, const QString &sentence);
    void showMoved(const QString &sentence);
    void hint();
    void solved();
    void leave(bool giveBack);
    void sidesChanged();
    QString totalSentence() const;

    Controls m_controls;
    QAction *m_action;
    QAction *m_hint;
    QVector<QShortcut *> m_keys; // on while the mode is
    QShortcut *m_escape;         // of them, Esc: on while a side is chosen as well
    ContactMarks *m_marks;
    QString m_cryptogram;
    std::optional<Arrangement> m_arrangement;
    std::optional<Contacts> m_contacts;
    const LanguageModel *m_model = nullptr;
    // The orders moved through, the first as laid; the one in sight.
    QVector<QVector<int>> m_history;
    int m_at = 0;
    int m_hints = 0;
    bool m_rowsTold = false;
    bool m_opening = false; // while the mode sets the sliders itself
    // What Esc gives back.
    struct Saved {
        CellStore cells{1, 1};
        bool keyed = false;
        WorkingGrid::View view;
        int width = 0;
        int height = 0;
    };
    Saved m_saved;
    QString m_savedDescription;
    std::vector<std::unique_ptr<ControlsLock>> m_locks;
    QThread *m_guessing = nullptr;
    std::atomic<bool> m_cancel{false};
};
