#pragma once

#include "GridModel.h"

#include "look/GridPainter.h"

#include <QHash>
#include <QItemSelection>
#include <QPoint>
#include <QTableView>

class MarkDelegate;

// The visible grid on which the runs write, move and read cells, in the design's face, a cell
// holding a code unit without a glyph of its own drawn as its mark. A screen reader is told of
// its current and selected cells only while it has the focus, and of the current cell as it
// takes the focus; otherwise it finds the highlighted cells selected when it asks.
class WorkingGrid : public QTableView {
    Q_OBJECT

public:
    WorkingGrid(int columnCount, int rowCount, QWidget *parent = nullptr);

    // Draws the cells, their letters and the answers' marks `scale` times the design's size.
    void setScale(qreal scale);

    GridModel &cells() { return m_model; }
    const GridModel &cells() const { return m_model; }

    // Selects the single cell (x, y) and brings it into view.
    void selectCell(int x, int y);
    // Selects the rectangle of cells, all bounds inclusive; the part past the counts is dropped.
    // The view follows it with the least movement: a whole row moves the view only up or down,
    // a whole column only sideways.
    void selectRange(int left, int top, int right, int bottom);

    // Highlights nothing, and leaves no current cell for a count change to highlight again.
    void clearHighlight();

    // Where the grid points and looks: its selection, its current cell and how far it is
    // scrolled. Setting a view puts all of them back as they were.
    struct View {
        QItemSelection selection;
        QPoint current{-1, -1};
        QPoint scroll;
    };
    View view() const;
    void setView(const View &view);

    // While a learner answers a question the grid shows a cursor on its current cell, which the
    // arrow keys move without touching the selection; a click on a cell, or Enter or Space on the
    // cursor's, chooses that cell, and so does selecting or unselecting a cell from outside, as a
    // screen reader's action on a cell does, which leaves the selection as it was. Esc goes on
    // to the window.
    void setAnswering(bool answering);
    bool isAnswering() const { return m_answering; }
    // Puts the cursor on a cell, and brings it into view unless told not to.
    void moveCursorTo(const QPoint &cell, bool show = true);
    // Scrolls so that the cells are in view, each in turn as far as the view allows.
    void showCells(const QVector<QPoint> &cells);
    // Marks left on cells by answers, until they are cleared.
    void setAnswerMark(const QPoint &cell, AnswerMark mark);
    void clearAnswerMarks();
    // How the cell is drawn for an answer: its mark, or the cursor's.
    AnswerMark answerMark(const QModelIndex &cell) const;

signals:
    void chosen(const QPoint &cell);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void tellCurrentCell();
    void rememberCurrentCell();
    void shrinkSelectionToCurrentCell();
    // Makes `cell` current and sets the selection, without moving the view.
    void select(const QModelIndex &cell, const QItemSelection &selection);
    void selectionChangedOutside(const QItemSelection &selected, const QItemSelection &deselected);

    GridModel m_model;
    QPoint m_currentCell{-1, -1};
    bool m_answering = false;
    // While the grid changes its own selection.
    bool m_selecting = false;
    QHash<QPoint, AnswerMark> m_marks;
    MarkDelegate *m_delegate;
};
