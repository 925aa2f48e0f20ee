#pragma once

#include "Given.h"
#include "Options.h"

#include <QString>
#include <QStringList>

#include <functional>

// What the command line asks for, read once from the program's arguments (see Arguments::of):
// the window with Qt's own options for it, or the text mode's command with each option in a
// field of its type and the file. Whether the values make sense together is the business of Job.
struct Request {
    enum class Kind {
        Window,  // no command: the window, with Qt's options alone or none
        Run,     // a command to run
        Help,    // the help is asked for
        Version, // the version is asked for
        Invalid, // the command line cannot be read: see error()
    };

    Kind kind = Kind::Invalid;
    bool helpAll = false;  // the help with Qt's own options for the window
    QStringList qtOptions; // for the window, as they were given
    Verb verb = Verb::Encrypt;
    Given options;
    QString file; // the text; standard input when empty or "-"

    // Why the command line cannot be read, one line in the interface's language as it is when
    // asked: the language to say it in comes from the command line too.
    QString error() const { return m_error ? m_error() : QString(); }
    // The help text in the interface's language; with helpAll, Qt's own options too. The words
    // of QCommandLineParser are in the language of the translators installed.
    QString help() const;
    // Whether an option is given that draws the grid, which needs a display platform.
    bool draws() const { return m_draws; }

    // Reads `arguments`, the program's name first.
    static Request parse(const QStringList &arguments);

private:
    std::function<QString()> m_error;
    bool m_draws = false;
};
