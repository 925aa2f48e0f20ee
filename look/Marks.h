#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// Marks: how a code unit that has no visible glyph of its own, or that a text layout would turn
// into something else, is shown: its short name ("CR", "LF", "NUL", "ESC", "LS", a surrogate
// half's code) small in a box. They are drawn, not taken from a font, so that they are readable
// and distinct wherever the program runs.
namespace Marks {

// The short name of a code unit that shows as a mark, or an empty string for one that shows as
// itself (see Printable::name).
QString name(char16_t unit);

// The width a mark takes beside text of the given font.
qreal width(const QFont &textFont, const QString &name);

// Paints a mark centred in a rectangle, in the given colour, sized to text of the given font.
void paint(QPainter &painter, const QRectF &rect, const QFont &textFont, const QString &name,
           const QColor &colour);

} // namespace Marks
