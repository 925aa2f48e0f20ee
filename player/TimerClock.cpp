#include "TimerClock.h"

namespace {

constexpr qint64 kNanosecondsPerMillisecond = 1000000;

} // namespace

TimerClock::TimerClock() {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    m_clock.start();
}

void TimerClock::wait(int milliseconds, std::function<void()> done) {
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 length = qint64(milliseconds) * kNanosecondsPerMillisecond;
    const qint64 start = m_lastEnd >= 0 && now - m_lastEnd <= length ? m_lastEnd : now;
    m_due = start + length;
    m_done = std::move(done);
    // Whole milliseconds, rounded up: a timer that fires early waits on for the rest.
    m_timer.start(int((std::max<qint64>(m_due - now, 0) + kNanosecondsPerMillisecond - 1) /
                      kNanosecondsPerMillisecond));
}

void TimerClock::cancel() {
    m_timer.stop();
    m_done = nullptr;
    m_lastEnd = -1;
}

void TimerClock::fire() {
    const qint64 now = m_clock.nsecsElapsed();
    if (now < m_due) {
        m_timer.start(
            int((m_due - now + kNanosecondsPerMillisecond - 1) / kNanosecondsPerMillisecond));
        return;
    }
    m_lastEnd = m_due;
    const auto done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done();
}
