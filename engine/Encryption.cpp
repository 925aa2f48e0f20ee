#include "Encryption.h"

#include "GridSteps.h"
#include "KeyOrder.h"
#include "LinePass.h"
#include "Pacing.h"
#include "Padding.h"
#include "RunState.h"
#include "WorkingGrid.h"

void Encrypt_Block(const RunTarget &target, const QString &block, int width, int height,
                   const QString &key) {
    WorkingGrid &grid = target.grid;
    GridModel &cells = grid.cells();
    clearTable(grid, width, height);

    int p = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const QChar ch = p < block.size() ? block.at(p) : Padding::letter();
            ++p;
            cells.setCell(column, row, QString(ch));
            grid.Select_Cell(column, row);
            Pacing::step(grid, Pacing::kCellStep, Pacing::Repaint::WithEvents);
        }
        if (key_mode) {
            cells.setCell(width, row, characterAt(key, row));
            cells.setCell(row, height, characterAt(key, row));
        }
    }

    if (!key.isEmpty()) {
        const QVector<int> order = keyOrder(key);
        moveLines(grid, Line::Columns, order, width, height);
        moveLines(grid, Line::Rows, order, width, height);
    }

    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            target.append(cells.cell(column, row));
            cells.setCell(column, row, QString());
            grid.Select_Cell(column, row);
            Pacing::step(grid, Pacing::kCellStep);
        }
    }
    clearTable(grid, width, height);
}

void runEncryption(const RunTarget &target, const RunInput &input) {
    runBlocks(target, input, QString(input.text).remove(QLatin1Char(' ')), Encrypt_Block);
}
