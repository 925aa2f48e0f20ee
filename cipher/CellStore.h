#pragma once

#include "Table.h"

#include <QString>

#include <array>

// The cells of a grid. They are kept whatever the grid's column and row counts are: a count
// decides only which cells are shown, so shrinking a grid and growing it back shows the same
// texts again.
class CellStore {
public:
    // Every cell a run addresses: the table, its key column and key row, and one column more
    // that a clear reaches.
    static constexpr int kColumns = Table::kMaxSide + 2;
    static constexpr int kRows = Table::kMaxSide + 1;

    CellStore(int columnCount, int rowCount);

    int columnCount() const { return m_columnCount; }
    int rowCount() const { return m_rowCount; }
    void setColumnCount(int count) { m_columnCount = count; }
    void setRowCount(int count) { m_rowCount = count; }

    static bool contains(int column, int row);

    // Cells outside the store read as empty and ignore writes.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);

    // Empties rows 0..rowCount()-1 of the column; its cells at or past the row count keep
    // their text. The column may lie past the column count.
    void emptyColumn(int column);

private:
    std::array<QString, kColumns * kRows> m_cells;
    int m_columnCount;
    int m_rowCount;
};
