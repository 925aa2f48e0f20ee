#pragma once

#include <QString>

#include <functional>

class WorkingGrid;

// What a run reads, once, when its command starts.
struct RunInput {
    QString text;
    int width = 1;
    int height = 1;
    QString key;
};

// Where a run works: the grid it draws on and the field its output is appended to; and, if
// anyone follows the run, who is told as each block starts (1-based, of how many).
struct RunTarget {
    WorkingGrid &grid;
    std::function<void(const QString &)> append;
    std::function<void(int block, int blocks)> blockStarted = {};
};

using BlockRoutine = void (*)(const RunTarget &target, const QString &block, int width, int height,
                              const QString &key);

// The common road of both runs: marks the run in progress (keyed when the key is not empty),
// gives the grid its key column and key row in key mode, cuts `text` into blocks of
// width × height characters (the last one shorter when the text runs out) and, for each,
// empties the grid and calls the block routine. A run asked to stop ends at its next step and
// empties the table as a block's end does; the output keeps what the run had written.
void runBlocks(const RunTarget &target, const RunInput &input, const QString &text,
               BlockRoutine routine);

// Character `index` (0-based) of the text as a one-character text, or the empty text past its
// end.
QString characterAt(const QString &text, int index);
