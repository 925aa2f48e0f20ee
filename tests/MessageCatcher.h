#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Answers the next message box, or every one while it lives, with OK (or Yes to a question) and
// keeps the text and icon of the last.
class MessageCatcher {
public:
    enum Boxes { Next, Every };

    explicit MessageCatcher(Boxes boxes = Next) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, boxes] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                text = box->text();
                icon = box->icon();
                if (boxes == Next)
                    m_timer.stop();
                QAbstractButton *yes = box->button(QMessageBox::Ok);
                (yes ? yes : box->button(QMessageBox::Yes))->click();
            }
        });
        m_timer.start();
    }
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

private:
    QTimer m_timer;
};
