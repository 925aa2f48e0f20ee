#pragma once

// Milliseconds per pause unit; the speed slider sets it, every step of a run reads it.
extern int animation_delay;
// True while a run whose key was not empty is in progress.
extern bool key_mode;

namespace Run {

// Thrown by the step of a run that was asked to stop; the run's command catches it.
struct Aborted {};

bool inProgress();

// Asks the run in progress, if any, to stop at its next step, also while it is paused.
void abort();
bool abortRequested();

// Pauses the run in progress, if any, at its next step, or lets a paused run go on.
void setPaused(bool paused);
bool paused();

// While the run is paused, and neither resumed nor asked to stop, lets the window's events run
// without using the processor. Returns whether it waited. When the application ends its event
// loops meanwhile, the run is asked to stop.
bool waitWhilePaused();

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
