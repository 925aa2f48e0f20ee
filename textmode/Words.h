#pragma once

#include <QCoreApplication>
#include <QString>

// The text mode's own words, written in Russian and shown in the interface's language through
// Say::tr(), like the window's.
struct Say {
    Q_DECLARE_TR_FUNCTIONS(TextMode)

public:
    // `n` and the noun that agrees with it in the interface's language, "3 знака" or
    // "3 characters": each form is marked for translation where it is written, with
    // QT_TRANSLATE_NOOP("TextMode", …).
    static QString counted(qint64 n, const char *one, const char *few, const char *many);

    // `n` characters, as the messages count a text's or a key's code units: "5 знаков".
    static QString characters(qint64 n);
};
