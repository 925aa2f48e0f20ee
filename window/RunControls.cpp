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
    QObject::connect(&m_player, &Player::positionChanged, window, [this] { showTitle(); });
    QObject::connect(&m_player, &Player::stepShown, window, [this] { showTitle(); });
}

void RunControls::started(QPushButton *button, const QString &command) {
    m_running = button;
    m_command = command;
    m_running->setText(kPause);
    (button == m_encrypt ? m_decrypt : m_encrypt)->setText(kStop);
    showTitle();
}

void RunControls::ended() {
    m_running = nullptr;
    m_encrypt->setText(m_encryptCaption);
    m_decrypt->setText(m_decryptCaption);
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
    const Step *step = m_player.currentStep();
    QString title = m_restTitle;
    if (m_player.isRunning() || step) {
        title += QStringLiteral(" — ") + m_command;
        if (step)
            title += QStringLiteral(", блок %1 из %2")
                         .arg(step->block + 1)
                         .arg(m_player.script()->blockCount());
        if (m_player.isPaused())
            title += QStringLiteral(", пауза");
    }
    if (m_window->windowTitle() != title)
        m_window->setWindowTitle(title);
}
