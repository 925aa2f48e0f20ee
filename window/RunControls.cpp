#include "RunControls.h"

#include "engine/RunState.h"

#include <QPushButton>
#include <QWidget>

namespace {
const QString kPause = QStringLiteral("Пауза");
const QString kResume = QStringLiteral("Продолжить");
const QString kStop = QStringLiteral("Стоп");
} // namespace

RunControls::RunControls(QWidget *window, QPushButton *encrypt, QPushButton *decrypt)
    : m_window(window), m_encrypt(encrypt), m_decrypt(decrypt), m_restTitle(window->windowTitle()),
      m_encryptCaption(encrypt->text()), m_decryptCaption(decrypt->text()) {}

void RunControls::started(QPushButton *button, const QString &command) {
    m_running = button;
    m_command = command;
    m_block = 0;
    m_blocks = 0;
    m_running->setText(kPause);
    (button == m_encrypt ? m_decrypt : m_encrypt)->setText(kStop);
    showTitle();
}

void RunControls::ended() {
    m_running = nullptr;
    m_encrypt->setText(m_encryptCaption);
    m_decrypt->setText(m_decryptCaption);
    m_window->setWindowTitle(m_restTitle);
}

void RunControls::blockStarted(int block, int blocks) {
    m_block = block;
    m_blocks = blocks;
    showTitle();
}

void RunControls::pressed(QPushButton *button) {
    if (button == m_running)
        setPaused(!Run::paused());
    else
        stop();
}

void RunControls::setPaused(bool paused) {
    Run::setPaused(paused);
    m_running->setText(paused ? kResume : kPause);
    showTitle();
}

void RunControls::stop() {
    Run::abort();
}

void RunControls::showTitle() {
    QString title = m_restTitle + QStringLiteral(" — ") + m_command;
    if (m_block > 0)
        title += QStringLiteral(", блок %1 из %2").arg(m_block).arg(m_blocks);
    if (Run::paused())
        title += QStringLiteral(", пауза");
    m_window->setWindowTitle(title);
}
