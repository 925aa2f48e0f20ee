#pragma once

#include <QString>
#include <QStringList>

// The program's arguments, exactly as they were given.
namespace Arguments {

// argv's bytes read as UTF-8, every code point kept, U+FEFF included, and each byte that starts no
// well-formed sequence kept as the code unit U+DC00 + byte: a lone surrogate half, which no UTF-8
// gives.
QStringList fromBytes(int argc, char **argv);

// The bytes an argument so read was given as: the name of a file as the system knows it, which
// need not be UTF-8.
QByteArray bytesOf(const QString &argument);

// A text that quotes arguments, as a message shows it on one line: each byte kept as a code unit
// written \xe9, or on Windows each lone half of a surrogate pair written \udc80, and each control
// character, a line break among them, written \x0a.
QString printable(const QString &text);

// The program's arguments, every code unit as it was given: on Windows the wide command line as
// the system splits it, elsewhere fromBytes(). Read before Qt takes its own options out of argv;
// Request::parse reads them once.
QStringList of(int argc, char **argv);

// Where an argument so read stops being text: the offset of its first byte that was kept as a
// code unit, with that byte, or on Windows the index of its first lone surrogate half, with
// byte -1. An offset of -1 when it is text throughout.
struct Flaw {
    qsizetype offset = -1;
    int byte = -1;
};
Flaw flawIn(const QString &argument);

} // namespace Arguments
