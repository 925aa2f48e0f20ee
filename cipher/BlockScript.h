#pragma once

#include "Step.h"

// One block of a run, as its steps are worked out: the block's characters (for an encryption,
// its filler letters included), the table it goes into and the key. The grid's counts bound how
// far its clears reach, as they do on the window.
struct BlockInput {
    int block = 0;
    QString text;
    int textLength = 0; // characters of the text before the filler letters
    int width = 1;
    int height = 1;
    QString key;
    int gridColumns = 1;
    int gridRows = 1;
    Passes passes = Passes::Copying;
};

// Whether swapping passes (see Passes) apply to a table: a square one with a key that a run
// accepts, where they end as the copying ones do. Any other keyed table copies.
bool swapsLines(int width, int height, const QString &key);

// A side of the grid a run is shown on, for a side of its table: one line more with a key, for
// the key's cells.
constexpr int gridSide(int tableSide, bool keyed) {
    return keyed ? tableSide + 1 : tableSide;
}

// The steps of block `block` of a run of `command` on a table `width` × `height` with `key`, the
// block holding `text`: its first `textLength` characters are the text's, the rest filler
// letters. A run that does not hold its text whole tells a block's steps by it.
QVector<Step> blockSteps(Command command, int block, const QString &text, int textLength, int width,
                         int height, const QString &key, Passes passes = Passes::Copying);

// The columns a block's table takes, which a block's start and end, and a stop, empty: columns
// 0..width, and with a key the column after them and column `height`, where a table higher than
// wide has the mirrored key cells of a decryption.
QVector<int> tableColumns(int width, int height, bool keyed);

// Encrypts one block on a table that starts empty: writes it row by row with the key beside
// and below the table when there is a key, puts the columns and then the rows into key order,
// and reads the cells out column by column, emptying each.
QVector<Step> encryptBlockSteps(const BlockInput &input);

// Decrypts one block on a table that starts empty: writes it column by column (empty cells past
// its end) with the sorted key below and beside the table when there is a key, puts the rows and
// then the columns back into key order, and reads the cells out row by row.
QVector<Step> decryptBlockSteps(const BlockInput &input);
