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
    QFont font;       // the characters'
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

namespace GridPainter {

QSizeF size(const GridPicture &picture, const GridStyle &style);

// Draws the table with its top left corner at `at`: the cells, the lines between them, the
// characters (a code unit without a glyph of its own as its mark), the selection, the key and
// the numbers. Text stays text, lines stay lines: on paper nothing is an image.
void paint(QPainter &painter, const QPointF &at, const GridPicture &picture,
           const GridStyle &style);

} // namespace GridPainter
