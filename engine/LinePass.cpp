#include "LinePass.h"

#include "CellStore.h"
#include "Pacing.h"
#include "WorkingGrid.h"

void moveLines(WorkingGrid &grid, Line kind, const QVector<int> &source, int width, int height) {
    CellStore snapshot(10, 10);
    for (int column = 0; column <= width; ++column)
        for (int row = 0; row <= height; ++row)
            snapshot.setCell(column, row, grid.cells().cell(column, row));

    for (int i = 1; i <= source.size(); ++i) {
        const int from = source[i - 1] - 1;
        const int to = i - 1;
        if (from == to)
            continue;
        Highlight_Line(grid, kind, to);
        for (int along = 0; along <= width; ++along) {
            if (kind == Line::Rows)
                grid.cells().setCell(along, to, snapshot.cell(along, from));
            else
                grid.cells().setCell(to, along, snapshot.cell(from, along));
        }
        Pacing::step(grid, Pacing::kMoveStep);
    }
}
