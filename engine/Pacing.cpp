#include "Pacing.h"

#include "RunState.h"
#include "WorkingGrid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

// Measures the step under way from the end of the step before it, so that the drawing and the
// work between two pauses count towards the pause; a step long after the last one, the first
// of a run, is measured from its own start.
QElapsedTimer &paceClock() {
    static QElapsedTimer clock;
    return clock;
}

Pacing::PauseFunction &pauseFunction() {
    static Pacing::PauseFunction pause = Pacing::sleepRestOfStep;
    return pause;
}

} // namespace

namespace Pacing {

void sleepRestOfStep(int milliseconds) {
    const qint64 rest = qint64(milliseconds) * 1000 - paceClock().nsecsElapsed() / 1000;
    if (rest > 0)
        QThread::usleep(static_cast<unsigned long>(rest));
    paceClock().start();
}

void setPause(PauseFunction pause) {
    pauseFunction() = pause ? std::move(pause) : PauseFunction(sleepRestOfStep);
}

void step(WorkingGrid &grid, int units, Repaint repaint) {
    if (!paceClock().isValid() || paceClock().elapsed() > units * animation_delay)
        paceClock().start();
    if (repaint == Repaint::Now)
        grid.repaintNow();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // A paused run waits here, at the step it had come to; its pause starts afresh afterwards.
    if (Run::waitWhilePaused())
        paceClock().start();
    if (Run::abortRequested())
        throw Run::Aborted();
    pauseFunction()(units * animation_delay);
}

} // namespace Pacing
