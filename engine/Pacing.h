#pragma once

#include <functional>

class WorkingGrid;

// The one way a run shows a step and waits before the next.
namespace Pacing {

constexpr int kCellStep = 4;
constexpr int kHighlightStep = 8;
constexpr int kMoveStep = 20;

using PauseFunction = std::function<void(int milliseconds)>;

// Sets what every step pauses with; an empty function restores the real sleep on the calling
// thread.
void setPause(PauseFunction pause);

enum class Repaint { Now, WithEvents };

// Repaints the grid at once (or leaves the drawing to the pending events), lets every pending
// event run, then pauses units × animation_delay milliseconds. Throws Run::Aborted when the
// run was asked to stop while the events ran.
void step(WorkingGrid &grid, int units, Repaint repaint = Repaint::Now);

} // namespace Pacing
