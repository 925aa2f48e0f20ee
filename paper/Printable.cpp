#include "Printable.h"

namespace {

QString nameOf(char16_t code) {
    switch (code) {
    case 0x00:
        return QStringLiteral("NUL");
    case 0x09:
        return QStringLiteral("TAB");
    case 0x0a:
        return QStringLiteral("LF");
    case 0x0d:
        return QStringLiteral("CR");
    case 0x2028:
        return QStringLiteral("LS");
    case 0x2029:
        return QStringLiteral("PS");
    }
    return QStringLiteral("U+%1").arg(int(code), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

namespace Printable {

QString visible(const QString &text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar unit : text) {
        const char16_t code = unit.unicode();
        if (code < 0x20 || code == 0x7f || code == 0x2028 || code == 0x2029)
            shown += QStringLiteral("‹%1›").arg(nameOf(code));
        else
            shown += unit;
    }
    return shown;
}

} // namespace Printable
