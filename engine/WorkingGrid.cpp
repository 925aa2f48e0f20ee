#include "WorkingGrid.h"

#include <QHeaderView>

#include <algorithm>

WorkingGrid::WorkingGrid(int columnCount, int rowCount, QWidget *parent)
    : QTableView(parent), m_model(columnCount, rowCount) {
    setModel(&m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(kCellWidth);
    verticalHeader()->setDefaultSectionSize(kCellHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setCornerButtonEnabled(false);
}

void WorkingGrid::Select_Cell(int x, int y) {
    selectRange(x, y, x, y);
}

void WorkingGrid::selectRange(int left, int top, int right, int bottom) {
    right = std::min(right, m_model.columnCount() - 1);
    bottom = std::min(bottom, m_model.rowCount() - 1);
    if (left > right || top > bottom) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex topLeft = m_model.index(top, left);
    const QModelIndex bottomRight = m_model.index(bottom, right);
    selectionModel()->setCurrentIndex(bottomRight, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(topLeft, bottomRight),
                             QItemSelectionModel::ClearAndSelect);
}

void WorkingGrid::repaintNow() {
    viewport()->repaint();
}
