#include "CellStore.h"

#include <algorithm>

CellStore::CellStore(int columnCount, int rowCount)
    : m_columnCount(columnCount), m_rowCount(rowCount) {}

bool CellStore::contains(int column, int row) {
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

QString CellStore::cell(int column, int row) const {
    return contains(column, row) ? m_cells[column * kRows + row] : QString();
}

void CellStore::setCell(int column, int row, const QString &text) {
    if (contains(column, row))
        m_cells[column * kRows + row] = text;
}

void CellStore::emptyColumn(int column) {
    for (int row = 0; row < std::min(m_rowCount, kRows); ++row)
        setCell(column, row, QString());
}
