#pragma once

#include <QString>

class Player;
class QPushButton;
class QWidget;

// Control of a run in progress. While it runs, the button of the running command reads "Пауза"
// and pauses it, then "Продолжить" and resumes it; the other cipher button reads "Стоп" and stops
// it, as Esc does (the window passes it on). The window's title tells the command, the
// block in sight and the number of blocks, and whether the run is paused; so it does while a
// finished run is stepped through. At rest, and past the last step of a finished run, the
// buttons and the title read as they always do.
class RunControls {
public:
    // The window and the buttons have their texts at rest already.
    RunControls(QWidget *window, QPushButton *encrypt, QPushButton *decrypt, Player &player);

    // A run of `command` ("шифрование", "расшифрование") starts from `button`, or ends.
    void started(QPushButton *button, const QString &command);
    void ended();

    // A cipher button pressed during the run.
    void pressed(QPushButton *button);
    void stop();

    // Shows the title for where the run stands.
    void showTitle();

private:
    void showPaused();

    QWidget *m_window;
    QPushButton *m_encrypt;
    QPushButton *m_decrypt;
    Player &m_player;
    QString m_restTitle;
    QString m_encryptCaption;
    QString m_decryptCaption;
    QPushButton *m_running = nullptr;
    QString m_command;
};
