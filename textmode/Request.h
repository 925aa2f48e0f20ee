#pragma once

#include "Options.h"

#include <QHash>
#include <QString>
#include <QStringList>

// What a command line of the text mode asks for, as it is written: which command, which of the
// table's options with which values, and which file. Whether the values make sense is the
// business of Job.
struct Request {
    enum class Kind {
        Run,     // a command to run
        Help,    // the help is asked for
        Version, // the version is asked for
        Invalid, // the command line cannot be read: see `error`
    };

    Kind kind = Kind::Invalid;
    QString error;
    // The help text, in the interface's language; with --help-all, Qt's own options too.
    QString help;

    Verb verb = Verb::Encrypt;
    // Each option given, by its name: its last value, empty for a switch.
    QHash<QString, QString> options;
    QString file; // the text; standard input when empty or "-"

    bool has(const char *name) const { return options.contains(QLatin1String(name)); }
    QString value(const char *name) const { return options.value(QLatin1String(name)); }

    // Reads `arguments`, the program's name first. The words of QCommandLineParser are in the
    // language of the translators installed.
    static Request parse(const QStringList &arguments);
};
