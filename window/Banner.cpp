#include "Banner.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kFill(0x25, 0x25, 0x25);
constexpr int kFontPixels = 11; // 8 points at 96 dots per inch
} // namespace

void Banner::draw(const QString &text, const QColor &textColour) {
    // Drawn at the screen's pixel density, so that the text stays sharp on scaled screens.
    const qreal density = devicePixelRatioF();
    QPixmap picture(size() * density);
    picture.setDevicePixelRatio(density);
    picture.fill(kFill);
    QPainter painter(&picture);
    QFont font = QApplication::font();
    font.setPixelSize(kFontPixels);
    painter.setFont(font);
    painter.setPen(textColour);
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.end();
    setPixmap(picture);
}

void Banner::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
