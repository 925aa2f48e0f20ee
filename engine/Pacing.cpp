#include "Pacing.h"

#include "RunState.h"
#include "WorkingGrid.h"

#include <QCoreApplication>
#include <QThread>

namespace {

void sleepOnThisThread(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

Pacing::PauseFunction &pauseFunction() {
    static Pacing::PauseFunction pause = sleepOnThisThread;
    return pause;
}

} // namespace

namespace Pacing {

void setPause(PauseFunction pause) {
    pauseFunction() = pause ? std::move(pause) : PauseFunction(sleepOnThisThread);
}

void step(WorkingGrid &grid, int units, Repaint repaint) {
    if (repaint == Repaint::Now)
        grid.repaintNow();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (Run::abortRequested())
        throw Run::Aborted();
    pauseFunction()(units * animation_delay);
}

} // namespace Pacing
