#include "BackgroundTask.h"

#include <QThread>

BackgroundTask::~BackgroundTask() {
    if (!m_thread)
        return;
    m_cancel = true;
    m_thread->wait();
    delete m_thread;
}

void BackgroundTask::start(std::function<void()> work, std::function<void()> ended) {
    m_cancel = false;
    m_thread = QThread::create(std::move(work));
    connect(m_thread, &QThread::finished, this, [this, ended = std::move(ended)] {
        m_thread->deleteLater();
        m_thread = nullptr;
        ended();
    });
    m_thread->start();
}
