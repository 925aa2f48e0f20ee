#pragma once

#include <functional>

class WorkingGrid;

// The one way a run shows a step and waits before the next.
namespace Pacing {

constexpr int kCellStep = 4;
constexpr int kHighlightStep = 8;
constexpr int kMoveStep = 20;

using PauseFunction = std::function<void(int milliseconds)>;

// The real pause: sleeps on the calling thread until the step that is under way has lasted the
// given time since the step before it ended, its drawing included, so that the animation keeps
// its pace.
void sleepRestOfStep(int milliseconds);

// Sets what every step pauses with; an empty function restores sleepRestOfStep.
void setPause(PauseFunction pause);

enum class Repaint { Now, WithEvents };

// Repaints the grid at once (or leaves the drawing to the pending events), lets every pending
// event run, waits while the run is paused, then pauses for units × animation_delay
// milliseconds. Throws Run::Aborted when the run was asked to stop meanwhile.
void step(WorkingGrid &grid, int units, Repaint repaint = Repaint::Now);

} // namespace Pacing
