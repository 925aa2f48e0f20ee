#include "StartUp.h"

#include "AppIcon.h"
#include "BuildInfo.h"
#include "DarkStyle.h"

#include "engine/Padding.h"

#include <QApplication>
#include <QDateTime>

void startUp(QApplication &app) {
    applyDarkStyle(app);
    QApplication::setApplicationName(QStringLiteral("Тарвелин"));
    QApplication::setApplicationVersion(QStringLiteral(TARVELIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.example.tarvelin"));
    QApplication::setWindowIcon(appIcon());
    Padding::seed(quint32(QDateTime::currentMSecsSinceEpoch()));
}
