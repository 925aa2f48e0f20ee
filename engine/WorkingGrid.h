#pragma once

#include "GridModel.h"

#include <QTableView>

// The visible grid on which the runs write, move and read cells.
class WorkingGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int kCellWidth = 45;
    static constexpr int kCellHeight = 30;

    WorkingGrid(int columnCount, int rowCount, QWidget *parent = nullptr);

    GridModel &cells() { return m_model; }
    const GridModel &cells() const { return m_model; }

    // Selects the single cell (x, y).
    void Select_Cell(int x, int y);
    // Selects the rectangle of cells, all bounds inclusive; the part past the counts is dropped.
    void selectRange(int left, int top, int right, int bottom);
    // Draws every cell marked for redrawing before returning.
    void repaintNow();

private:
    GridModel m_model;
};
