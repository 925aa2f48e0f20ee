#include "WorkingGrid.h"

#include "MarkDelegate.h"

#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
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
    m_delegate = new MarkDelegate(this);
    m_delegate->setMarks(
        [this](const QModelIndex &cell) {
            return m_marks.value(QPoint(cell.column(), cell.row()), AnswerMark::None);
        },
        [this](const QModelIndex &cell) { return m_answering && cell == currentIndex(); });
    setItemDelegate(m_delegate);
    setScale(1);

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
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WorkingGrid::selectionChangedOutside);
}

void WorkingGrid::setScale(qreal scale) {
    const GridStyle style = GridStyle::window(scale);
    horizontalHeader()->setDefaultSectionSize(int(style.cellSize.width()));
    verticalHeader()->setDefaultSectionSize(int(style.cellSize.height()));
    setFont(style.font);
    m_delegate->setStyle(style);
    viewport()->update();
}

void WorkingGrid::selectCell(int x, int y) {
    selectRange(x, y, x, y);
}

void WorkingGrid::selectRange(int left, int top, int right, int bottom) {
    right = std::min(right, m_model.columnCount() - 1);
    bottom = std::min(bottom, m_model.rowCount() - 1);
    if (left > right || top > bottom) {
        m_selecting = true;
        selectionModel()->clearSelection();
        m_selecting = false;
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
    m_selecting = true;
    selectionModel()->clear();
    m_selecting = false;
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

// The table view tells a screen reader that the current cell has the focus, and which cells are
// selected, whether or not the grid has the focus: while the keyboard is elsewhere, the run's
// highlight would take the screen reader's focus from the control that has it.
void WorkingGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void WorkingGrid::selectionChanged(const QItemSelection &selected,
                                   const QItemSelection &deselected) {
    if (hasFocus())
        QTableView::selectionChanged(selected, deselected);
    else
        QAbstractItemView::selectionChanged(selected, deselected);
}

// The focused cell is drawn in the selection colours, also when the focus has just made it
// current; a screen reader hears which cell that is.
void WorkingGrid::focusInEvent(QFocusEvent *event) {
    QTableView::focusInEvent(event);
    const QModelIndex current = currentIndex();
    if (!m_answering && current.isValid() && !selectionModel()->isSelected(current))
        select(current, QItemSelection(current, current));
    tellCurrentCell();
}

void WorkingGrid::tellCurrentCell() {
    const QModelIndex current = currentIndex();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
    if (!QAccessible::isActive() || !current.isValid() || !table || !table->tableInterface())
        return;
    QAccessibleInterface *cell = table->tableInterface()->cellAt(current.row(), current.column());
    if (!cell)
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&event);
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
    m_selecting = true;
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_selecting = false;
    setAutoScroll(true);
}

// While answering, a cell that something else selects or unselects is chosen, and the change is
// taken back.
void WorkingGrid::selectionChangedOutside(const QItemSelection &selected,
                                          const QItemSelection &deselected) {
    if (!m_answering || m_selecting)
        return;
    const QModelIndexList touched = selected.isEmpty() ? deselected.indexes() : selected.indexes();
    if (touched.isEmpty())
        return;
    m_selecting = true;
    selectionModel()->select(selected, QItemSelectionModel::Deselect);
    selectionModel()->select(deselected, QItemSelectionModel::Select);
    m_selecting = false;
    const QModelIndex cell = touched.first();
    moveCursorTo(QPoint(cell.column(), cell.row()));
    emit chosen(QPoint(cell.column(), cell.row()));
}

// While answering, the keys and the mouse never reach the selection, and the selection mode lets
// a screen reader unselect the one cell selected too, which chooses that cell.
void WorkingGrid::setAnswering(bool answering) {
    m_answering = answering;
    setSelectionMode(answering ? QAbstractItemView::MultiSelection
                               : QAbstractItemView::ContiguousSelection);
    viewport()->update();
}

void WorkingGrid::moveCursorTo(const QPoint &cell, bool show) {
    const QModelIndex index = m_model.index(cell.y(), cell.x());
    if (!index.isValid())
        return;
    // The selection model's own move would scroll the view.
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    setAutoScroll(true);
    if (show)
        scrollTo(index);
    viewport()->update();
}

void WorkingGrid::showCells(const QVector<QPoint> &cells) {
    for (const QPoint &cell : cells) {
        const QModelIndex index = m_model.index(cell.y(), cell.x());
        if (index.isValid())
            scrollTo(index);
    }
}

void WorkingGrid::setAnswerMark(const QPoint &cell, AnswerMark mark) {
    m_marks.insert(cell, mark);
    viewport()->update();
}

void WorkingGrid::clearAnswerMarks() {
    if (m_marks.isEmpty())
        return;
    m_marks.clear();
    viewport()->update();
}

AnswerMark WorkingGrid::answerMark(const QModelIndex &cell) const {
    const AnswerMark mark = m_marks.value(QPoint(cell.column(), cell.row()), AnswerMark::None);
    if (mark == AnswerMark::None && m_answering && cell == currentIndex())
        return AnswerMark::Cursor;
    return mark;
}

void WorkingGrid::keyPressEvent(QKeyEvent *event) {
    if (!m_answering) {
        QTableView::keyPressEvent(event);
        return;
    }
    const QModelIndex current = currentIndex();
    QPoint cell = current.isValid() ? QPoint(current.column(), current.row()) : QPoint(0, 0);
    switch (event->key()) {
    case Qt::Key_Left:
        cell.rx() = std::max(0, cell.x() - 1);
        break;
    case Qt::Key_Right:
        cell.rx() = std::min(m_model.columnCount() - 1, cell.x() + 1);
        break;
    case Qt::Key_Up:
        cell.ry() = std::max(0, cell.y() - 1);
        break;
    case Qt::Key_Down:
        cell.ry() = std::min(m_model.rowCount() - 1, cell.y() + 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (current.isValid())
            emit chosen(cell);
        return;
    default:
        event->ignore();
        return;
    }
    moveCursorTo(cell);
}

// While answering, a press chooses a cell and nothing else: the selection stays as the run left
// it.
void WorkingGrid::mousePressEvent(QMouseEvent *event) {
    if (!m_answering) {
        QTableView::mousePressEvent(event);
        return;
    }
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !cell.isValid())
        return;
    moveCursorTo(QPoint(cell.column(), cell.row()));
    emit chosen(QPoint(cell.column(), cell.row()));
}

void WorkingGrid::mouseMoveEvent(QMouseEvent *event) {
    if (!m_answering)
        QTableView::mouseMoveEvent(event);
}

void WorkingGrid::mouseReleaseEvent(QMouseEvent *event) {
    if (!m_answering)
        QTableView::mouseReleaseEvent(event);
}

void WorkingGrid::mouseDoubleClickEvent(QMouseEvent *event) {
    if (!m_answering)
        QTableView::mouseDoubleClickEvent(event);
}
