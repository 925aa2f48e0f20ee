#include "Printable.h"

namespace {

// The names of the C0 control characters, by code.
constexpr const char *kControlNames[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                         "BS",  "TAB", "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                         "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                         "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

} // namespace

namespace Printable {

QString name(char16_t unit) {
    if (unit < 0x20)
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

QString visible(const QString &text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        const QString unitName = name(unit.unicode());
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            shown += unit;
            shown += text.at(++i);
        } else if (!unitName.isEmpty()) {
            shown += QStringLiteral("‹%1›").arg(unitName);
        } else {
            shown += unit;
        }
    }
    return shown;
}

} // namespace Printable
