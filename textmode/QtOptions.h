#pragma once

#include <QString>
#include <QStringList>

// Qt's own options for the window, which the program takes without a command, as Qt takes them:
// with one dash or two, some with a value in the next argument or after "=".
namespace QtOptions {

struct Entry {
    const char *name;      // without its dash
    const char *valueName; // what the value is, in the help, marked for translation; or nullptr
    bool nextValue;        // the value may come as the next argument
    bool joinedValue;      // the value may come after "="
    const char *help;      // in Russian, marked for translation
};

// How many arguments from arguments[i] make one of them: 0 for none.
int at(const QStringList &arguments, qsizetype i);

// The section of --help-all that lists them, in the interface's language.
QString help();

} // namespace QtOptions
