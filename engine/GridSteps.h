#pragma once

class WorkingGrid;

enum class Line { Rows, Columns };

// Empties the grid's columns 0 to its column count inclusive, one more than it shows.
void Clear_Grid(WorkingGrid &grid);

// Empties the table of a block: columns 0..width, and in key mode the column after them and
// column `height`, where a table higher than wide has the mirrored key cells of a decryption.
void clearTable(WorkingGrid &grid, int width, int height);

// Selects row or column `index` across indices 0..10, then takes a highlight step.
void Highlight_Line(WorkingGrid &grid, Line kind, int index);
