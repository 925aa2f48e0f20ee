#pragma once

#include <QObject>

#include <atomic>
#include <functional>

class QThread;

// Work that may take long, on a thread of its own so that the window stays live: a flag that asks
// it to stop, which the work reads, and a wait for it when its owner goes, so that it never
// outlives what it works for.
class BackgroundTask : public QObject {
    Q_OBJECT

public:
    explicit BackgroundTask(QObject *parent = nullptr) : QObject(parent) {}
    // Asks the work to stop and waits for it.
    ~BackgroundTask() override;

    // Runs `work` on a thread of its own; `ended` runs on this object's thread once it is over.
    void start(std::function<void()> work, std::function<void()> ended);
    bool isRunning() const { return m_thread != nullptr; }
    void cancel() { m_cancel = true; }
    bool isCancelled() const { return m_cancel; }
    // The flag the work reads.
    const std::atomic<bool> *cancelFlag() const { return &m_cancel; }

private:
    QThread *m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
};
