#pragma once

#include "Step.h"

#include <QString>

// What keeps a run from starting. It is decided here alone; the window and the text mode only
// put it into their own words.
struct RunProblem {
    enum Kind {
        None,
        EmptyText,            // nothing to work on
        OnlySpaces,           // an encryption's text of spaces alone: removing them leaves nothing
        SideOutOfRange,       // a width or height outside 1..10
        KeyLongerThanSide,    // more key code units than columns or rows
        RepeatedKeyCharacter, // a code unit that stands twice in the key
    };

    Kind kind = None;
    // For a repeated code unit: the key's characters it stands in, the first and the second time
    // (a surrogate pair whole). They differ when two characters outside the Basic Multilingual
    // Plane share a half.
    QString first;
    QString second;

    bool isNone() const { return kind == None; }
};

namespace RunCheck {

// The table's sides and the key.
RunProblem table(int width, int height, const QString &key);

// The text a command works on, as it is typed or read.
RunProblem text(Command command, const QString &text);
// The same, told by the text's length in code units and the number of its spaces (U+0020), for
// a text that is not held whole.
RunProblem text(Command command, qint64 length, qint64 spaces);

// The whole request: the text first, then the table.
RunProblem run(Command command, const QString &text, int width, int height, const QString &key);

} // namespace RunCheck
