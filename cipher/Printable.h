#pragma once

#include <QString>

// How a code unit that shows nothing readable by itself is named, wherever the program shows
// text: in the narration and the text mode's sentences, on paper, and as the marks of the text
// fields and the grid. One name for each, everywhere.
namespace Printable {

// The short name of a code unit that does not show as itself, or that would change how the text
// around it is shown: a C0 or C1 control by its name ("NUL", "TAB", "LF", "CR", "ESC", "NEL", …),
// "DEL", a line or paragraph separator ("LS", "PS"), an invisible or direction-changing format
// character ("ZWSP", "ZWJ", "BOM", "LRM", "RLO", "FSI", "PDI", "SHY", …, else its code), "OBJ",
// and a lone surrogate half's or a noncharacter's code ("D83D"); empty for any other code unit.
QString name(char16_t unit);

// The text with each such code unit as its name between single angle quotes (a line feed as
// ‹LF›), so that it neither breaks a line, nor hides, nor turns the text around it, in any face;
// a surrogate pair stays the character it makes.
QString visible(const QString &text);

// The text as a sentence quotes it: visible, between the interface's quotation marks («» in
// Russian, “” in English), and kept apart from the sentence's own direction when it holds
// right-to-left letters. A lone mark of that kind is quoted in the other: „«“ or ‘”’.
QString quoted(const QString &text);

} // namespace Printable
