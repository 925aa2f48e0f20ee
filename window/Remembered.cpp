#include "Remembered.h"

#include "MainWindow.h"
#include "Zoom.h"

#include "look/Product.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace {

const QString kZoomKey = QStringLiteral("window/zoom");
const QString kPlaceKey = QStringLiteral("window/position");
const char kZoomVariable[] = "TARVELIN_ZOOM";

// The zoom asked for this start alone, 0 when none.
int zoomForThisStart() {
    bool ok = false;
    const int percent = qEnvironmentVariableIntValue(kZoomVariable, &ok);
    return ok && percent > 0 ? Zoom::nearestStep(percent) : 0;
}

// Whether the window's title bar at `place` would lie on a screen, enough of it to take hold of.
bool onAScreen(const QPoint &place) {
    const QRect titleBar(place, QSize(100, 30));
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(titleBar))
            return true;
    return false;
}

} // namespace

namespace Remembered {

std::unique_ptr<QSettings> open() {
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                Product::ownName(), Product::ownName());
    if (settings->allKeys().isEmpty()) {
        const QSettings earlier(QSettings::NativeFormat, QSettings::UserScope,
                                QStringLiteral("Unknown Organization"),
                                QCoreApplication::applicationName());
        for (const QString &key : {kZoomKey, kPlaceKey})
            if (earlier.contains(key))
                settings->setValue(key, earlier.value(key));
    }
    return settings;
}

void restore(MainWindow &window, const QSettings &settings) {
    Zoom &zoom = window.zoom();
    const QVariant place = settings.value(kPlaceKey);
    const bool placed = place.canConvert<QPoint>() && onAScreen(place.toPoint());
    if (placed)
        window.move(place.toPoint());
    int percent = zoomForThisStart();
    if (percent == 0)
        percent = Zoom::nearestStep(settings.value(kZoomKey, 100).toInt());
    zoom.setPercentThatFits(percent);
    if (!placed) {
        const QRect room = window.screen()->availableGeometry();
        window.move(room.center() - window.rect().center());
    }
    zoom.keepOnScreen();
}

void save(const MainWindow &window, QSettings &settings) {
    settings.setValue(kPlaceKey, window.pos());
    if (zoomForThisStart() == 0)
        settings.setValue(kZoomKey, window.zoom().percent());
}

} // namespace Remembered
