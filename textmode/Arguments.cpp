#include "Arguments.h"

#include "Utf8.h"

#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace Arguments {

QStringList fromBytes(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const qsizetype size = qsizetype(std::strlen(argv[i]));
        const auto *bytes = reinterpret_cast<const uchar *>(argv[i]);
        QString argument;
        for (qsizetype at = 0; at < size;) {
            const Utf8::Sequence sequence = Utf8::sequenceIn(bytes + at, size - at);
            if (sequence.length == 0) {
                argument += QChar(0xdc00 + bytes[at]);
                ++at;
                continue;
            }
            // Each code point as it is: a conversion of UTF-32 would take U+FEFF for a byte order
            // mark and drop it.
            const char32_t codePoint = Utf8::codePoint(sequence);
            if (QChar::requiresSurrogates(codePoint)) {
                argument += QChar(QChar::highSurrogate(codePoint));
                argument += QChar(QChar::lowSurrogate(codePoint));
            } else {
                argument += QChar(char16_t(codePoint));
            }
            at += sequence.length;
        }
        arguments.append(argument);
    }
    return arguments;
}

QByteArray bytesOf(const QString &argument) {
    QByteArray bytes;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QChar unit = argument.at(i);
        if (unit.isHighSurrogate() && i + 1 < argument.size() &&
            argument.at(i + 1).isLowSurrogate()) {
            bytes += argument.mid(i, 2).toUtf8();
            ++i;
        } else if (unit.isSurrogate()) {
            bytes += char(unit.unicode() & 0xff);
        } else {
            bytes += QString(unit).toUtf8();
        }
    }
    return bytes;
}

QString printable(const QString &text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            shown += text.mid(i, 2);
            ++i;
        } else if (unit.category() == QChar::Other_Control) {
            // A line break or a terminal's escape would not stay inside the message's line.
            shown += QStringLiteral("\\x%1").arg(unit.unicode(), 2, 16, QLatin1Char('0'));
        } else if (unit.isSurrogate()) {
#ifdef Q_OS_WIN
            shown += QStringLiteral("\\u%1").arg(unit.unicode(), 4, 16, QLatin1Char('0'));
#else
            shown += QStringLiteral("\\x%1").arg(unit.unicode() & 0xff, 2, 16, QLatin1Char('0'));
#endif
        } else {
            shown += unit;
        }
    }
    return shown;
}

QStringList of(int argc, char **argv) {
#ifdef Q_OS_WIN
    // Each argument as its own code units: a conversion from UTF-16 would take a U+FEFF at an
    // argument's start for a byte order mark and drop it, as Qt's own list does.
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; wide && i < count; ++i)
        arguments.append(QString(reinterpret_cast<const QChar *>(wide[i])));
    LocalFree(wide);
    if (arguments.size() == argc)
        return arguments;
#endif
    return fromBytes(argc, argv);
}

Flaw flawIn(const QString &argument) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QChar unit = argument.at(i);
        if (unit.isHighSurrogate() && i + 1 < argument.size() &&
            argument.at(i + 1).isLowSurrogate()) {
            bytes += 4;
            ++i;
        } else if (unit.isSurrogate()) {
#ifdef Q_OS_WIN
            return {i, -1};
#else
            return {bytes, unit.unicode() & 0xff};
#endif
        } else {
            bytes += Utf8::encode(unit.unicode()).length;
        }
    }
    return {};
}

} // namespace Arguments
