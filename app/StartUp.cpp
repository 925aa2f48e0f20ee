#include "StartUp.h"

#include "AppIcon.h"
#include "BuildInfo.h"
#include "DarkStyle.h"

#include <QApplication>

void startUp(QApplication &app) {
    applyDarkStyle(app);
    QApplication::setApplicationName(QStringLiteral("Тарвелин"));
    QApplication::setApplicationVersion(QStringLiteral(TARVELIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.example.tarvelin"));
    QApplication::setWindowIcon(appIcon());
}
