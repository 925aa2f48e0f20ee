#include "WorkingGrid.h"

#include "MarkDelegate.h"

#include "look/Faces.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

WorkingGrid::WorkingGrid(int columnCount, int rowCount, QWidget *parent)
    : QTableView(parent), m_model(columnCount, rowCount) {
    // Hidden before the model comes, the headers never measure their sections, which takes a
    // bold face that nothing else shows.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setModel(&m_model);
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
    // Tab and Shift+Tab leave the grid; the arrow keys move about in it.
    setTabKeyNavigation(false);
    setFont(Faces::font(QStringLiteral("Arial"), 19));
    setItemDelegate(new MarkDelegate(this));

    // A count change shrinks the selection to the current cell, moved inside the new counts.
    for (const auto aboutToChange :
         {&QAbstractItemModel::columnsAboutToBeInserted,
          &QAbstractItemModel::columnsAboutToBeRemoved, &QAbstractItemModel::rowsAboutToBeInserted,
          &QAbstractItemModel::rowsAboutToBeRemoved})
        connect(&m_model, aboutToChange, this, &WorkingGrid::rememberCurrentCell);
    for (const auto changed :
         {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved,
          &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&m_model, changed, this, &WorkingGrid::shrinkSelectionToCurrentCell);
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
    select(bottomRight, QItemSelection(topLeft, bottomRight));
    // The view moves only as far as the selection needs, and not along an axis that the selection
    // spans from end to end, as a highlighted line does.
    const int horizontal = horizontalScrollBar()->value();
    const int vertical = verticalScrollBar()->value();
    scrollTo(topLeft);
    if (left == 0 && right == m_model.columnCount() - 1)
        horizontalScrollBar()->setValue(horizontal);
    if (top == 0 && bottom == m_model.rowCount() - 1)
        verticalScrollBar()->setValue(vertical);
}

void WorkingGrid::clearHighlight() {
    selectionModel()->clear();
}

WorkingGrid::View WorkingGrid::view() const {
    const QModelIndex current = currentIndex();
    return {selectionModel()->selection(),
            current.isValid() ? QPoint(current.column(), current.row()) : QPoint(-1, -1),
            QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value())};
}

void WorkingGrid::setView(const View &view) {
    select(m_model.index(view.current.y(), view.current.x()), view.selection);
    horizontalScrollBar()->setValue(view.scroll.x());
    verticalScrollBar()->setValue(view.scroll.y());
}

// The focused cell is drawn in the selection colours, also when the focus has just made it
// current.
void WorkingGrid::focusInEvent(QFocusEvent *event) {
    QTableView::focusInEvent(event);
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isSelected(current))
        select(current, QItemSelection(current, current));
}

void WorkingGrid::rememberCurrentCell() {
    const QModelIndex current = currentIndex();
    m_currentCell = current.isValid() ? QPoint(current.column(), current.row()) : QPoint(-1, -1);
}

void WorkingGrid::shrinkSelectionToCurrentCell() {
    if (m_currentCell.x() < 0)
        return;
    const QModelIndex cell = m_model.index(std::min(m_currentCell.y(), m_model.rowCount() - 1),
                                           std::min(m_currentCell.x(), m_model.columnCount() - 1));
    select(cell, QItemSelection(cell, cell));
}

// The view stays where it is; the user's keys and clicks still move it to the current cell.
void WorkingGrid::select(const QModelIndex &cell, const QItemSelection &selection) {
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    setAutoScroll(true);
}
