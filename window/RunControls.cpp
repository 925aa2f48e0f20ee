#include "RunControls.h"

#include "player/Player.h"

#include <QPushButton>
#include <QWidget>

namespace {
const QString kPause = QStringLiteral("Пауза");
const QString kResume = QStringLiteral("Продолжить");
const QString kStop = QStringLiteral("Стоп");
} // namespace

RunControls::RunControls(QWidget *window, QPushButton *encrypt, QPushButton *decrypt,
                         Player &player)
    : m_window(window), m_encrypt(encrypt), m_decrypt(decrypt), m_player(player),
      m_restTitle(window->windowTitle()), m_encryptCaption(encrypt->text()),
      m_decryptCaption(decrypt->text()) {
    QObject::connect(&m_player, &Player::pausedChanged, window, [this] { showPaused(); });
    QObject::connect(&m_player, &Player::blockStarted, window,
                     [this](int block, int blocks) { blockStarted(block, blocks); });
}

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
    if (button != m_running)
        stop();
    else if (m_player.isPaused())
        m_player.resume();
    else
        m_player.pause();
}

void RunControls::stop() {
    m_player.stop();
}

void RunControls::showPaused() {
    if (!m_running)
        return;
    m_running->setText(m_player.isPaused() ? kResume : kPause);
    showTitle();
}

void RunControls::showTitle() {
    QString title = m_restTitle + QStringLiteral(" — ") + m_command;
    if (m_block > 0)
        title += QStringLiteral(", блок %1 из %2").arg(m_block).arg(m_blocks);
    if (m_player.isPaused())
        title += QStringLiteral(", пауза");
    m_window->setWindowTitle(title);
}
