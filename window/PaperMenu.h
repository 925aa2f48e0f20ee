#pragma once

#include "BackgroundTask.h"

#include "paper/Paper.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <memory>

class Player;
class QAction;
class QMenu;
class QPoint;
class Script;
class WorkingGrid;

// The grid's context menu: the run in sight, running, paused or finished, saved as a handout in
// PDF, summed up or with every step, as a picture of each step, as an animated GIF, or as an
// exercise: a task sheet of its text, key and table and an answer sheet beside it. The right
// mouse button, the menu key and Shift+F10 open it; its items are active while a run is in sight.
// The run saved is the one in sight when an item is chosen.
//
// The file dialogs start in the user's documents, then where the last save went. A save runs on
// a thread of its own, so that the window never waits for it, with its progress in sight and a
// way to cancel it; a cancelled or failed save leaves no file. A handout longer than the page
// limit, an animation of more frames than its limit, a folder that holds another run's pictures,
// or an answer sheet that would replace a file beside the task sheet, is asked about first.
class PaperMenu : public QObject {
    Q_OBJECT

public:
    PaperMenu(WorkingGrid &grid, Player &player);

    QMenu &menu() { return *m_menu; }
    QAction &handoutAction() { return *m_handout; }
    QAction &everyStepAction() { return *m_everyStep; }
    QAction &picturesAction() { return *m_pictures; }
    QAction &animationAction() { return *m_animation; }
    QAction &exerciseAction() { return *m_exercise; }

    // What the dialogs' choices do. A save that goes ahead ends with finished(); one that needs
    // an answer first asks, and goes ahead once it has it.
    void saveHandout(std::shared_ptr<const Script> script, Paper::Detail detail,
                     const QString &file, bool anyLength = false);
    void savePictures(std::shared_ptr<const Script> script, const QString &folder);
    void saveAnimation(std::shared_ptr<const Script> script, const QString &file,
                       bool anyLength = false);
    // The task sheet goes to `file`, the answer sheet to Paper::answersFile() of it.
    void saveExercise(std::shared_ptr<const Script> script, const QString &file);
    bool isSaving() const { return m_task.isRunning(); }

signals:
    // A save has ended: written to `place`, or not, with why it failed in `error` (empty when it
    // was cancelled).
    void finished(bool written, const QString &place, const QString &error);

private:
    // How a save on its thread ended: written or not, why not, or the pages of a handout (the
    // frames of an animation) that is longer than the limit and waits for an answer.
    struct Outcome {
        bool written = false;
        QString error;
        int pages = 0;
    };

    void popUp(const QPoint &position);
    void followRun();
    void chooseHandoutFile(Paper::Detail detail);
    void choosePicturesFolder();
    void chooseAnimationFile();
    void chooseExerciseFile();
    QString suggestedName(const Script &script, const QString &suffix) const;
    void ask(const QString &question, std::function<void()> yes);
    void run(const QString &place, std::function<Outcome(const Paper::Progress &)> work,
             std::function<void(int pages)> tooLong = {});
    void ended(const Outcome &outcome, const QString &place,
               const std::function<void(int pages)> &tooLong);

    WorkingGrid &m_grid;
    Player &m_player;
    QMenu *m_menu;
    QAction *m_handout;
    QAction *m_everyStep;
    QAction *m_pictures;
    QAction *m_animation;
    QAction *m_exercise;
    QString m_folder; // where the last save went, for this session
    QPointer<QProgressDialog> m_progress;
    BackgroundTask m_task; // last: a save under way is cancelled and waited for first, leaving no
                           // file
};
