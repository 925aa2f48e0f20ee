// The floor: a bare Qt window with one button, reporting its first painted frame.
#include "FirstPaint.h"

#include <QApplication>
#include <QPushButton>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QPushButton button(QStringLiteral("Кнопка"));
    reportFirstPaint(button);
    button.show();
    return app.exec();
}
