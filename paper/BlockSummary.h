#pragma once

#include "cipher/CellStore.h"
#include "cipher/Narration.h"
#include "look/GridPainter.h"

#include <QString>
#include <QVector>

class Script;
class StepCursor;

// A block of a run in four pictures of its table: filled; after the first pass of moves (the
// columns of an encryption, the rows of a decryption); after the second; and read out, with the
// order of the reading in its cells. A block without a key has no passes.
struct BlockSummary {
    int block = 0;
    // By SummaryStage.
    CellStore tables[4]{{CellStore::kColumns, CellStore::kRows},
                        {CellStore::kColumns, CellStore::kRows},
                        {CellStore::kColumns, CellStore::kRows},
                        {CellStore::kColumns, CellStore::kRows}};
    // The order in which each cell is read out, by column * rows + row, from 1.
    QVector<int> readOrder;
    // What the block reads out.
    QString output;

    // Walks the cursor through the next block and sums it up; false past the last block.
    static bool next(StepCursor &cursor, BlockSummary &summary);

    // A table of the run as paper draws it: the run's columns and rows, its key column and row
    // marked when it has a key.
    static GridPicture picture(const Script &script, const CellStore &cells);
};
