#include "Decryption.h"

#include "GridSteps.h"
#include "KeyOrder.h"
#include "LinePass.h"
#include "Pacing.h"
#include "RunState.h"
#include "WorkingGrid.h"

void Decrypt_Block(const RunTarget &target, const QString &block, int width, int height,
                   const QString &key) {
    WorkingGrid &grid = target.grid;
    GridModel &cells = grid.cells();
    const QString sortedKey = Sort_Key(key);
    clearTable(grid, width, height);

    int p = 0;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            cells.setCell(column, row, characterAt(block, p));
            ++p;
            grid.Select_Cell(column, row);
            Pacing::step(grid, Pacing::kCellStep);
        }
        if (key_mode) {
            cells.setCell(column, height, characterAt(sortedKey, column));
            cells.setCell(height, column, cells.cell(column, height));
        }
    }

    if (!key.isEmpty()) {
        const QVector<int> rank = keyRank(key);
        moveLines(grid, Line::Rows, rank, width, height);
        moveLines(grid, Line::Columns, rank, width, height);
    }

    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            target.append(cells.cell(column, row));
            grid.Select_Cell(column, row);
            Pacing::step(grid, Pacing::kCellStep);
        }
    }
    clearTable(grid, width, height);
}

void runDecryption(const RunTarget &target, const RunInput &input) {
    runBlocks(target, input, input.text, Decrypt_Block);
}
