#pragma once

#include <QString>

// A text as it is printed on a line: every control character stands as its short name between
// single angle quotes (a line feed as ‹LF›, a NUL as ‹NUL›, others as ‹U+001B›), so that it
// neither breaks the line nor disappears, in any face.
namespace Printable {

QString visible(const QString &text);

} // namespace Printable
