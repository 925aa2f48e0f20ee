#pragma once

#include <QString>

// How a code unit that shows nothing readable by itself is named, wherever the program shows
// text: in the narration, on paper, and as the marks of the text fields and the grid.
namespace Printable {

// The short name of a code unit that does not show as itself: a C0 control by its name ("NUL",
// "TAB", "LF", "CR", "ESC", …), "DEL", "LS", "PS", "OBJ", and a lone surrogate half's or a
// noncharacter's code ("D83D"); empty for any other code unit.
QString name(char16_t unit);

// The text with each such code unit as its name between single angle quotes (a line feed as
// ‹LF›), so that it neither breaks a line nor disappears, in any face; a surrogate pair stays
// the character it makes.
QString visible(const QString &text);

} // namespace Printable
