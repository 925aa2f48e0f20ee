#pragma once

#include <QString>
#include <QVector>

// The two commands of the cipher.
enum class Command { Encrypt, Decrypt };

enum class Line { Rows, Columns };

// How a pass puts the lines of a keyed table into order. Copying takes each line from a copy of
// the table made before the pass, over a line that may not have moved yet, which then is out of
// sight until its own move; swapping exchanges the line wanted with the one in its place, so that
// every line still to be placed stays on the table with its key character. Both end with the
// same table.
enum class Passes { Copying, Swapping };

// How long a step stays in sight before the next, in pause units.
namespace Units {
constexpr int kCell = 4;      // a cell written or read
constexpr int kHighlight = 8; // a line pointed at before it moves
constexpr int kMove = 20;     // a line moved
// Milliseconds for each unit at the window's starting speed.
constexpr int kStartMilliseconds = 6;
} // namespace Units

// One cell of the grid given a new text by a step, with the text it held before, so that the
// step can be taken back.
struct CellChange {
    int column;
    int row;
    QString before;
    QString after;
};

// The cells a step points at: a rectangle, bounds inclusive; left < 0 when the step leaves the
// selection as it is.
struct Selection {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
    bool isSet() const { return left >= 0; }
    bool operator==(const Selection &other) const {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
};

// One step of a run as the user sees it: what it changes on the grid, where it points, what it
// adds to the output and how long it stays in sight.
struct Step {
    enum Kind {
        BlockStarted,    // the grid is emptied for a new block
        CellWritten,     // a character of the block goes into its cell
        KeyCellsWritten, // a key character goes beside and below the table
        LineHighlighted, // the line about to be moved is pointed at
        LineMoved,       // a line takes the place the key gives it
        CellRead,        // a cell's text goes to the output
        BlockFinished,   // the table is emptied at the block's end
    };

    Kind kind = BlockStarted;
    int block = 0; // 0-based
    int units = 0; // the pause after it; 0 for a step that the next one follows at once
    QVector<CellChange> changes;
    Selection selection;
    QString output;

    // What the step is about, for telling it in words.
    int column = -1;           // the cell's column; a line's index when it is a column
    int row = -1;              // the cell's row; a line's index when it is a row
    Line line = Line::Columns; // the line highlighted or moved
    int from = -1;             // where a moved line comes from
    QString character;         // the character written or read, or the key character
    bool padding = false;      // a filler letter past the end of the text
    QString lineSoFar;         // what the read-out has taken of the cell's line up to the cell
    bool swap = false;         // a line move that exchanges the lines at `from` and the place
};
