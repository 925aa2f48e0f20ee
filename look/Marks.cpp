#include "Marks.h"

#include "cipher/Printable.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Marks {

namespace {

QFont nameFont(const QFont &textFont) {
    QFont font = textFont;
    font.setPointSizeF(std::max(textFont.pointSizeF() * 0.6, 5.0));
    if (textFont.pointSizeF() <= 0)
        font.setPixelSize(std::max(textFont.pixelSize() * 6 / 10, 7));
    font.setBold(false);
    font.setItalic(false);
    return font;
}

} // namespace

QString name(char16_t unit) {
    return Printable::name(unit);
}

qreal width(const QFont &textFont, const QString &name) {
    const QFontMetricsF metrics(nameFont(textFont));
    return metrics.horizontalAdvance(name) + metrics.height() * 0.5 + 2;
}

void paint(QPainter &painter, const QRectF &rect, const QFont &textFont, const QString &name,
           const QColor &colour) {
    const QFont font = nameFont(textFont);
    const QFontMetricsF metrics(font);
    const qreal boxWidth = std::min(width(textFont, name) - 2, rect.width());
    const qreal boxHeight = std::min(metrics.height() + 2, rect.height());
    const QRectF box(rect.center().x() - boxWidth / 2, rect.center().y() - boxHeight / 2, boxWidth,
                     boxHeight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, name);
    painter.restore();
}

} // namespace Marks
