#include "Marks.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Marks {

namespace {

// The names of the C0 control characters, by code.
constexpr const char *kControlNames[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                         "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                         "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                         "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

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
    if (unit < 0x20 && unit != u'\t')
        return QString::fromLatin1(kControlNames[unit]);
    switch (unit) {
    case 0x7f:
        return QStringLiteral("DEL");
    case 0x2028:
        return QStringLiteral("LS");
    case 0x2029:
        return QStringLiteral("PS");
    case 0xfffc:
        return QStringLiteral("OBJ");
    default:
        break;
    }
    if (QChar::isSurrogate(unit) || unit == 0xfdd0 || unit == 0xfdd1)
        return QString::number(unit, 16).toUpper();
    return QString();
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
