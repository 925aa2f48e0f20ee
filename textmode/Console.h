#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The Windows console the text mode runs in. Elsewhere there is nothing to do: each function
// does nothing, or gives nothing.
namespace Console {

// Lets the console show the program's UTF-8 output for as long as the program runs, and puts back
// the code pages it found on every way out: a return, exit(), Ctrl+C, Ctrl+Break and closing
// the console window.
void useUtf8();

// What the user types into the console as standard input, up to Ctrl+Z, in UTF-8. Nothing when
// standard input is not a console, or, with `unreadable` set, when it cannot be read.
std::optional<QByteArray> typedText(bool &unreadable);

// Writes the message `line` on standard error when that is a console, whole, in one call that
// takes its UTF-16: the console never sees a character cut into bytes. False, with nothing
// written, when standard error is no console.
bool tell(const QString &line);

// Says `line` where the user sees it from a window program: on the console it was started from,
// or in a message box when there is none.
void tellFromWindowProgram(const QString &line);

} // namespace Console
