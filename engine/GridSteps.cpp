#include "GridSteps.h"

#include "Pacing.h"
#include "RunState.h"
#include "WorkingGrid.h"

namespace {
constexpr int kFarIndex = 10;
}

void Clear_Grid(WorkingGrid &grid) {
    const int columns = grid.cells().columnCount();
    for (int column = 0; column <= columns; ++column)
        grid.cells().emptyColumn(column);
}

void clearTable(WorkingGrid &grid, int width, int height) {
    const int last = key_mode ? width + 1 : width;
    for (int column = 0; column <= last; ++column)
        grid.cells().emptyColumn(column);
    if (key_mode)
        grid.cells().emptyColumn(height);
}

void Highlight_Line(WorkingGrid &grid, Line kind, int index) {
    if (kind == Line::Rows)
        grid.selectRange(0, index, kFarIndex, index);
    else
        grid.selectRange(index, 0, index, kFarIndex);
    Pacing::step(grid, Pacing::kHighlightStep);
}
