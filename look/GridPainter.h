#pragma once

#include "cipher/CellStore.h"
#include "cipher/Step.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QVector>

class QPainter;

// How a table of cells is drawn: on paper, or as the window shows it.
struct GridStyle {
    QColor cell; // a cell's fill
    QColor lines;
    QColor ink; // a character's
    QColor selectedCell;
    QColor selectedInk;
    QColor keyCell; // the key column's and row's fill
    QColor keyInk;
    QColor numberInk; // the small numbers of a read-out's order
    // A learner's answers: the fills of right and wrong cells, the frames and signs drawn on
    // them, and the frame of the cell that the keyboard's cursor is on.
    QColor rightCell;
    QColor rightMark;
    QColor wrongCell;
    QColor wrongMark;
    QColor cursorMark;
    QFont font; // the characters'
    QSizeF cellSize;
    qreal lineWidth = 1;

    // The window's grid: its colours, its face and its cells' size, in pixels.
    static GridStyle window();
    // Dark lines and letters on white, the key in a colour of its own; cells `cellSize` large in
    // the painter's units, on a device of `dotsPerInch`.
    static GridStyle print(const QSizeF &cellSize, int dotsPerInch);
};

// A table at one moment, as a picture of it shows it.
struct GridPicture {
    const CellStore *cells = nullptr;
    int columns = 1;
    int rows = 1;
    Selection selection; // unset: none
    int keyColumn = -1;  // the key's column and row, when there is a key
    int keyRow = -1;
    // Small numbers in the cells, by column * rows + row; 0 where none.
    QVector<int> numbers;
};

// How a cell stands to a learner's answer; a right or wrong cell has its style's fill under it.
enum class AnswerMark { None, Right, Wrong, Cursor };

namespace GridPainter {

QSizeF size(const GridPicture &picture, const GridStyle &style);

// Draws the table with its top left corner at `at`: the cells, the lines between them, the
// characters (a code unit without a glyph of its own as its mark), the selection, the key and
// the numbers. Text stays text, lines stay lines: on paper nothing is an image.
void paint(QPainter &painter, const QPointF &at, const GridPicture &picture,
           const GridStyle &style);

// Draws an answer's mark over a cell's box, so that it tells without its colour: a right cell
// framed with a tick in its corner, a wrong one framed in dashes with a cross, the cursor's cell
// framed twice as thick.
void paintAnswerMark(QPainter &painter, const QRectF &box, AnswerMark mark, const GridStyle &style);

} // namespace GridPainter
