#pragma once

// Milliseconds per pause unit; the speed slider sets it, every step of a run reads it.
extern int animation_delay;
// True while a run whose key was not empty is in progress.
extern bool key_mode;

namespace Run {

// Thrown by the step of a run that was asked to stop; the run's command catches it.
struct Aborted {};

bool inProgress();

// Asks the run in progress, if any, to stop at its next step.
void abort();
bool abortRequested();

// Marks a run as in progress for its lifetime. It sets key_mode for a keyed run and clears it
// when the run ends, whichever way it ends.
class Scope {
public:
    explicit Scope(bool keyed);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

} // namespace Run
