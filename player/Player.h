#pragma once

#include "StepCursor.h"

#include "cipher/Question.h"
#include "cipher/Script.h"
#include "grid/WorkingGrid.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

class StepClock;

// Shows a run's script on the grid, one step at a time, each for its pause: the pause unit times
// the step's units, timed by a clock of the event loop, so the window stays live between steps.
// A run can be paused, resumed and stopped; a stop empties the table, highlights nothing and
// leaves the output with what was read out so far.
//
// While a run is paused, and after it has ended by its last step, it can be stepped through:
// back as far as its first step, forward to where it had come and on past it. Each step shows
// exactly what it showed when it came: the cells, the selection, the view and the output. A run
// that has ended stays so reviewable until the review is ended; forward past its last step the
// window is as the run left it.
//
// In practice a run stops before each step that a learner can work out (see Question) and waits,
// as on a pause, until the question is answered; a step shown once is never asked about again.
class Player : public QObject {
    Q_OBJECT

public:
    // Where the run's output goes: appended a piece at a time, and taken back from the end when
    // a step is taken back.
    struct Output {
        std::function<void(const QString &)> append;
        std::function<void(int)> chop;
    };

    explicit Player(WorkingGrid &grid, QObject *parent = nullptr);
    ~Player() override;

    // Milliseconds per pause unit. A change applies to the pause under way, counted from its
    // start, and to every later one.
    void setPauseUnit(int milliseconds);
    int pauseUnit() const { return m_pauseUnit; }

    // Times the steps with `clock`, or with the event loop's timer when it is null.
    void setClock(StepClock *clock);

    // Ends a review, gives the grid its key column and key row for a keyed script, then shows
    // the steps up to the first one that pauses. A script without blocks ends at once.
    void start(std::shared_ptr<const Script> script, Output output);
    void pause();
    void resume();
    void stop();

    // Whether runs ask before the steps a learner can work out; a change applies from the next
    // step, and turning practice off lets a question that waits go and the run go on.
    void setPractice(bool practice);
    bool practice() const { return m_practice; }
    // Plays the step that a question waits for, and the run goes on; after `hold` milliseconds
    // on the run's clock, during which the question is still in sight, when it is more than 0.
    void playAsked(int hold = 0);
    // Which of the questions that can be asked are: all, when it is not set.
    void setAskFilter(std::function<bool(const Question &, const Step &)> filter) {
        m_askFilter = std::move(filter);
    }

    bool canStepBack() const;
    bool canStepForward() const;
    void stepBack();
    void stepForward();

    // The output was edited by the user: the run goes on, but its steps so far can no longer be
    // taken back; a review ends, and what the run wrote past the step in sight comes back after
    // the edit.
    void keepOutputFromNowOn();
    // Ends the look back at a finished run: the grid and the output are as the run left them.
    void endReview();

    bool isRunning() const {
        return m_state == State::Running || m_state == State::Paused || m_state == State::Asking;
    }
    bool isAsking() const { return m_state == State::Asking; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isReviewing() const { return m_state == State::Reviewing; }
    // The run in progress or in review; null at rest.
    std::shared_ptr<const Script> script() const;
    // The step in sight; null at rest and past the last step of a review.
    const Step *currentStep() const;
    // The step that a question waits for; null when none waits.
    const Step *askedStep() const;

signals:
    // A step comes into sight, going forward or back.
    void stepShown(const Step &step);
    void pausedChanged(bool paused);
    // The run has ended, by its last step or by a stop.
    void finished(bool stopped);
    // A run starts, or there is no run any more to step through.
    void runChanged();
    // Where the run stands has changed: what stepping can do now may differ.
    void positionChanged();
    // The run waits for an answer to `question` before its step numbered `step`.
    void asked(const Question &question, qint64 step);
    // The question that waited is gone: its step plays (`played`), or the run was paused,
    // stepped back or stopped.
    void questionClosed(bool played);

private:
    enum class State { Idle, Running, Paused, Asking, Reviewing };

    void advance();
    bool ask();
    void closeQuestion(State state, bool played);
    void showNext();
    void takeBack();
    void waitAfter(const Step &step);
    void end(bool stopped);
    void forget();

    WorkingGrid &m_grid;
    std::unique_ptr<StepClock> m_timerClock;
    StepClock *m_clock;
    int m_pauseUnit = 1;
    State m_state = State::Idle;
    std::unique_ptr<StepCursor> m_cursor;
    Output m_output;
    bool m_pastEnd = false;
    bool m_practice = false;
    std::function<bool(const Question &, const Step &)> m_askFilter;
    qint64 m_furthest = 0;                    // the furthest step shown
    qint64 m_floor = 0;                       // the earliest step that can be stepped back to
    WorkingGrid::View m_endView;              // how a finished run left the grid's view
    QHash<qint64, WorkingGrid::View> m_views; // how each step shown left the grid's view
};
