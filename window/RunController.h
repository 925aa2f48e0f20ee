#pragma once

#include "ControlsLock.h"

#include "cipher/Step.h"
#include "fields/CodeUnitEdit.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class BreakByHand;
class KeyField;
class KeySearch;
class NarrationLine;
class Padding;
class PaperMenu;
class Player;
class Practice;
class QMenu;
class QPushButton;
class QToolButton;
struct RunProblem;
class StepButton;
class TrackBar;
class WorkingGrid;

// The window's side of a run, from a cipher button's click to the run's end and the look back
// at it. A click checks what the command would work on and refuses, in a message box, what
// cannot run; a run reads its inputs once and locks the size sliders and the key fields until it
// ends, and everything it writes into its output field is one step of that field's history.
//
// While a run goes on, the button of the running command reads «Пауза» and pauses it, then
// «Продолжить» and resumes it; the other cipher button reads «Стоп» and stops it, as Esc does. A
// click that follows a stop as the second click of a double click starts nothing. The step
// buttons and Alt+← and Alt+→ step through a paused or finished run; the narration line tells
// each step; the window's title tells the command, the block in sight and whether the run is
// paused. An edit of what a finished run was made from, or of its output, ends the look back.
// A key's search (see KeySearch) is driven the same way: «Стоп» or Esc end it. With practice on
// (see Practice) a run asks before the steps a learner can work out, and the title keeps the
// score.
class RunController : public QObject {
    Q_OBJECT

public:
    // The controls a run reads, writes and is driven by.
    struct Controls {
        QWidget *window;
        QPushButton *encrypt;
        QPushButton *decrypt;
        StepButton *back;
        StepButton *forward;
        QToolButton *practice;
        NarrationLine *narration;
        WorkingGrid *grid;
        CodeUnitEdit *source;
        CodeUnitEdit *cryptogram;
        KeyField *encryptionKey;
        KeyField *decryptionKey;
        TrackBar *width;
        TrackBar *height;
    };

    explicit RunController(const Controls &controls);
    ~RunController() override;

    Player &player() { return *m_player; }
    KeySearch &keySearch() { return *m_keySearch; }
    BreakByHand &breakByHand() { return *m_breakByHand; }
    // The grid's context menu, for more items.
    QMenu &gridMenu();
    // What the title says when no run is in sight; a run's part follows it.
    void setRestTitle(const QString &title);
    // Whether a run goes on or a key is being searched for.
    bool isBusy() const;
    // Makes the filler letters of the runs that follow those of `seed`.
    void seedPadding(quint32 seed);
    // Stops a run in progress or a key's search, as «Стоп» does.
    void stop();
    // Puts a sentence on the narration line, also for a screen reader: one that tells the step
    // in sight or what to do next.
    void tell(const QString &sentence);
    // Puts a message on the narration line: what has just happened. It stays until something
    // else is told, or an input changes while no run or search goes on, which brings back what
    // the line told before it.
    void report(const QString &sentence);

private:
    // One of the two cipher commands.
    struct Command {
        QPushButton *button;
        QString name; // as the title names it while it runs
        const CodeUnitEdit *input;
        const KeyField *key;
        CodeUnitEdit *output;
        QString emptyMessage;
        ::Command kind;
    };
    Command command(::Command kind) const;
    void pressed(::Command kind);
    bool refused(const RunProblem &problem, const Command &command);
    void start(const Command &command);
    void ended(bool stopped);
    void edited(const CodeUnitEdit *field);
    void showStep(const Step &step);
    void showPosition();
    void showPaused();
    void showTitle();
    void searching(bool searching);
    void saved(bool written, const QString &place, const QString &error);
    void inputChanged();
    void tellPosition();
    void tellStep(const Step &step);

    Controls m_controls;
    Player *m_player;
    KeySearch *m_keySearch;
    PaperMenu *m_paper;
    Practice *m_practice;
    BreakByHand *m_breakByHand = nullptr;
    int m_searched = -1; // how far a key's search has come, in per cent; -1 when none goes on
    std::unique_ptr<Padding> m_padding;
    std::optional<ControlsLock> m_lock;
    CodeUnitEdit *m_output = nullptr;
    std::optional<CodeUnitEdit::ProgramWrite> m_write;
    QPushButton *m_running = nullptr;
    QString m_commandName;
    bool m_message = false; // whether the narration line holds a message
    QString m_restTitle;
    QString m_encryptCaption;
    QString m_decryptCaption;
    // Since when the last run was stopped.
    QElapsedTimer m_sinceStop;
};
