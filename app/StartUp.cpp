#include "StartUp.h"

#include "AppIcon.h"
#include "DarkStyle.h"
#include "look/Product.h"

#include <QApplication>

void startUp(QApplication &app) {
    applyDarkStyle(app);
    QApplication::setApplicationName(Product::name());
    QApplication::setApplicationVersion(Product::version());
    QApplication::setDesktopFileName(QStringLiteral("org.example.tarvelin"));
    QApplication::setWindowIcon(appIcon());
}
