#pragma once

#include "GridModel.h"

#include <QItemSelection>
#include <QPoint>
#include <QTableView>

// The visible grid on which the runs write, move and read cells, in the design's face, a cell
// holding a code unit without a glyph of its own drawn as its mark.
class WorkingGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int kCellWidth = 45;
    static constexpr int kCellHeight = 30;

    WorkingGrid(int columnCount, int rowCount, QWidget *parent = nullptr);

    GridModel &cells() { return m_model; }
    const GridModel &cells() const { return m_model; }

    // Selects the single cell (x, y) and brings it into view.
    void Select_Cell(int x, int y);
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

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void rememberCurrentCell();
    void shrinkSelectionToCurrentCell();
    // Makes `cell` current and sets the selection, without moving the view.
    void select(const QModelIndex &cell, const QItemSelection &selection);

    GridModel m_model;
    QPoint m_currentCell{-1, -1};
};
