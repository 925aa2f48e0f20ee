#pragma once

#include "cipher/Script.h"

#include <QObject>

#include <functional>
#include <memory>

class StepClock;
class WorkingGrid;

// Shows a run's script on the grid, one step at a time, each for its pause: the pause unit times
// the step's units, timed by a clock of the event loop, so the window stays live between steps.
// A run can be paused, resumed and stopped; a stop empties the table and leaves the output with
// what was read out so far.
class Player : public QObject {
    Q_OBJECT

public:
    // Where the run's output goes, a piece at a time.
    using Output = std::function<void(const QString &)>;

    explicit Player(WorkingGrid &grid, QObject *parent = nullptr);
    ~Player() override;

    // Milliseconds per pause unit. A change applies to the pause under way, counted from its
    // start, and to every later one.
    void setPauseUnit(int milliseconds);
    int pauseUnit() const { return m_pauseUnit; }

    // Times the steps with `clock`, or with the event loop's timer when it is null.
    void setClock(StepClock *clock);

    // Gives the grid its key column and key row for a keyed script, then shows the steps up to
    // the first one that pauses. A script without blocks ends at once.
    void start(std::shared_ptr<const Script> script, Output output);
    void pause();
    void resume();
    void stop();

    bool isRunning() const { return m_state != State::Idle; }
    bool isPaused() const { return m_state == State::Paused; }
    // The script of the run under way or of the last one, finished and still in sight.
    std::shared_ptr<const Script> script() const { return m_script; }

signals:
    // A block starts (1-based, of how many).
    void blockStarted(int block, int blocks);
    void stepShown(const Step &step);
    void pausedChanged(bool paused);
    // The run has ended, by its last step or by a stop.
    void finished(bool stopped);
    // A run has started or ended.
    void runChanged();

private:
    enum class State { Idle, Running, Paused };

    void advance();
    bool moveToNextStep();
    void apply(const Step &step);
    void waitAfter(const Step &step);
    void clearTable();
    void end(bool stopped);

    WorkingGrid &m_grid;
    std::unique_ptr<StepClock> m_timerClock;
    StepClock *m_clock;
    int m_pauseUnit = 1;
    State m_state = State::Idle;
    std::shared_ptr<const Script> m_script;
    Output m_output;
    int m_block = -1;
    QVector<Step> m_steps; // the steps of block m_block
    int m_index = -1;      // the last step shown
};
