#pragma once

#include "StepClock.h"

#include <QElapsedTimer>
#include <QTimer>

// The clock of the window: a timer of the event loop, so that between two steps the window
// redraws and answers at once. Each pause ends at the moment the step before it was due to end
// plus the pause, so the timer's lateness does not add up over a run; a step that comes long
// after the last one, as the first does, is counted from its own start.
class TimerClock : public StepClock {
public:
    TimerClock();

    void wait(int milliseconds, std::function<void()> done) override;
    void cancel() override;

private:
    void fire();

    QTimer m_timer;
    QElapsedTimer m_clock;
    std::function<void()> m_done;
    qint64 m_lastEnd = -1; // when the step before ended, in nanoseconds of m_clock
    qint64 m_due = 0;
};
