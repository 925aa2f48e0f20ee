#include "AppIcon.h"
#include "DarkStyle.h"
#include "Fonts.h"

#include "engine/Padding.h"
#include "window/TForm2.h"

#include <QApplication>
#include <QDateTime>
#include <QScreen>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    applyDarkStyle(app);
    QApplication::setApplicationName(QStringLiteral("Тарвелин"));
    QApplication::setApplicationDisplayName(QStringLiteral("Тарвелин"));
    QApplication::setApplicationVersion(QStringLiteral(TARVELIN_VERSION));
    QApplication::setWindowIcon(appIcon());
    installFonts();
    Padding::seed(quint32(QDateTime::currentMSecsSinceEpoch()));

    TForm2 form;
    form.move(form.screen()->availableGeometry().center() - form.rect().center());
    form.show();
    return app.exec();
}
