#pragma once

#include <functional>

// What times the steps of a run: a step stays in sight for its pause, counted from the end of
// the step before it, so that the work of showing it counts towards the pause.
class StepClock {
public:
    virtual ~StepClock() = default;

    // Calls `done` once the step in sight has lasted `milliseconds`. A new wait replaces the one
    // under way.
    virtual void wait(int milliseconds, std::function<void()> done) = 0;

    // Forgets the wait under way, if any: `done` is not called, and the next wait is counted from
    // its own start.
    virtual void cancel() = 0;
};
