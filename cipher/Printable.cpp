#include "Printable.h"

#include <QCoreApplication>

namespace {

// The names of the C0 and C1 control characters, by code.
constexpr const char *kC0Names[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                    "BS",  "TAB", "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                    "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
constexpr const char *kC1Names[] = {"PAD", "HOP", "BPH", "NBH", "IND", "NEL", "SSA", "ESA",
                                    "HTS", "HTJ", "VTS", "PLD", "PLU", "RI",  "SS2", "SS3",
                                    "DCS", "PU1", "PU2", "STS", "CCH", "MW",  "SPA", "EPA",
                                    "SOS", "SGC", "SCI", "CSI", "ST",  "OSC", "PM",  "APC"};

struct Named {
    char16_t unit;
    const char *name;
};

// Characters with a name of their own: separators, the object replacement, and the invisible and
// direction-changing format characters.
constexpr Named kNamed[] = {
    {0x007f, "DEL"},  {0x00ad, "SHY"}, {0x061c, "ALM"}, {0x180e, "MVS"}, {0x200b, "ZWSP"},
    {0x200c, "ZWNJ"}, {0x200d, "ZWJ"}, {0x200e, "LRM"}, {0x200f, "RLM"}, {0x2028, "LS"},
    {0x2029, "PS"},   {0x202a, "LRE"}, {0x202b, "RLE"}, {0x202c, "PDF"}, {0x202d, "LRO"},
    {0x202e, "RLO"},  {0x2060, "WJ"},  {0x2066, "LRI"}, {0x2067, "RLI"}, {0x2068, "FSI"},
    {0x2069, "PDI"},  {0xfeff, "BOM"}, {0xfffc, "OBJ"},
};

QString code(char16_t unit) {
    return QString::number(unit, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

bool isRightToLeft(const QString &text) {
    for (const QChar unit : text) {
        const QChar::Direction direction = unit.direction();
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

} // namespace

namespace Printable {

QString name(char16_t unit) {
    if (unit < 0x20)
        return QString::fromLatin1(kC0Names[unit]);
    if (unit >= 0x80 && unit < 0xa0)
        return QString::fromLatin1(kC1Names[unit - 0x80]);
    for (const Named &named : kNamed) {
        if (named.unit == unit)
            return QString::fromLatin1(named.name);
    }
    if (QChar::isSurrogate(unit) || QChar::isNonCharacter(unit) ||
        QChar::category(unit) == QChar::Other_Format)
        return code(unit);
    return QString();
}

QString visible(const QString &text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t character = QChar::surrogateToUcs4(unit, text.at(i + 1));
            if (QChar::category(character) == QChar::Other_Format ||
                QChar::isNonCharacter(character)) {
                shown += QStringLiteral("‹%1›").arg(QString::number(character, 16).toUpper());
            } else {
                shown += unit;
                shown += text.at(i + 1);
            }
            ++i;
        } else if (const QString unitName = name(unit.unicode()); !unitName.isEmpty()) {
            shown += QStringLiteral("‹%1›").arg(unitName);
        } else {
            shown += unit;
        }
    }
    return shown;
}

QString quoted(const QString &text) {
    // The interface's quotation marks; a text that is one of them goes in marks of another kind.
    const QString marks = QCoreApplication::translate("Printable", "«%1»");
    if (text.size() == 1 && (text.front() == marks.front() || text.front() == marks.back()))
        return QCoreApplication::translate("Printable", "„%1“").arg(text);
    const QString shown = visible(text);
    // First strong isolate … pop directional isolate: the quote keeps its own direction.
    if (isRightToLeft(shown))
        return marks.arg(QChar(0x2068) + shown + QChar(0x2069));
    return marks.arg(shown);
}

} // namespace Printable
