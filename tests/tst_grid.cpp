#include "grid/WorkingGrid.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTest>

namespace {

// The selected cells as (column, row) pairs, in reading order.
QList<QPair<int, int>> selected(const WorkingGrid &grid) {
    QList<QPair<int, int>> cells;
    for (const QModelIndex &index : grid.selectionModel()->selectedIndexes())
        cells.append({index.column(), index.row()});
    std::sort(cells.begin(), cells.end(), [](auto a, auto b) {
        return std::tie(a.second, a.first) < std::tie(b.second, b.first);
    });
    return cells;
}

QList<QPair<int, int>> rowCells(int row, int columns) {
    QList<QPair<int, int>> cells;
    for (int column = 0; column < columns; ++column)
        cells.append({column, row});
    return cells;
}

} // namespace

class GridTest : public QObject {
    Q_OBJECT

private slots:
    void cellsOutlastTheCounts() {
        GridModel grid(3, 3);
        grid.setCell(2, 2, QStringLiteral("x"));
        grid.setCell(11, 10, QStringLiteral("far"));
        grid.setColumnCount(1);
        grid.setRowCount(1);
        QCOMPARE(grid.columnCount(), 1);
        grid.setColumnCount(3);
        grid.setRowCount(3);
        QCOMPARE(grid.data(grid.index(2, 2), Qt::DisplayRole).toString(), QStringLiteral("x"));
        QCOMPARE(grid.cell(11, 10), QStringLiteral("far"));
        QCOMPARE(grid.cell(5, 5), QString());
    }

    void emptyingAColumnStopsAtTheRowCount() {
        GridModel grid(2, 2);
        grid.setCell(4, 1, QStringLiteral("a"));
        grid.setCell(4, 2, QStringLiteral("b"));
        grid.emptyColumn(4);
        QCOMPARE(grid.cell(4, 1), QString());
        QCOMPARE(grid.cell(4, 2), QStringLiteral("b"));
    }

    void addressesOutsideTheStoreAreHarmless() {
        CellStore store(10, 10);
        store.setCell(12, 0, QStringLiteral("x"));
        store.setCell(0, 11, QStringLiteral("x"));
        store.setCell(-1, 0, QStringLiteral("x"));
        QCOMPARE(store.cell(12, 0), QString());
        store.setCell(10, 10, QStringLiteral("y"));
        QCOMPARE(store.cell(10, 10), QStringLiteral("y"));
    }

    void selectCellSelectsOneCell() {
        WorkingGrid grid(8, 8);
        grid.selectCell(2, 5);
        QCOMPARE(selected(grid), (QList<QPair<int, int>>{{2, 5}}));
    }

    // A count change shrinks the selection to its current cell (the last corner a selection was
    // set to), moved inside the new counts.
    void countChangeShrinksTheSelectionToItsCurrentCell_data() {
        QTest::addColumn<QRect>("selection"); // left, top, right, bottom as set
        QTest::addColumn<QSize>("counts");
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("range, narrower")
            << QRect(QPoint(1, 1), QPoint(3, 3)) << QSize(2, 8) << QPoint(1, 3);
        QTest::newRow("whole row, wider")
            << QRect(QPoint(0, 2), QPoint(10, 2)) << QSize(10, 8) << QPoint(7, 2);
        QTest::newRow("cell, lower")
            << QRect(QPoint(6, 6), QPoint(6, 6)) << QSize(8, 4) << QPoint(6, 3);
        QTest::newRow("cell, both smaller")
            << QRect(QPoint(7, 7), QPoint(7, 7)) << QSize(1, 1) << QPoint(0, 0);
    }
    void countChangeShrinksTheSelectionToItsCurrentCell() {
        QFETCH(QRect, selection);
        QFETCH(QSize, counts);
        QFETCH(QPoint, cell);
        WorkingGrid grid(8, 8);
        grid.selectRange(selection.left(), selection.top(), selection.right(), selection.bottom());
        grid.cells().setColumnCount(counts.width());
        grid.cells().setRowCount(counts.height());
        QCOMPARE(selected(grid), (QList<QPair<int, int>>{{cell.x(), cell.y()}}));
        QCOMPARE(grid.currentIndex(), grid.cells().index(cell.y(), cell.x()));
    }

    void focusedCellIsDrawnSelected() {
        QWidget window;
        QLineEdit before(&window);
        WorkingGrid grid(8, 8, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        before.setFocus();
        QTest::keyClick(&before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &grid);
        QCOMPARE(selected(grid), (QList<QPair<int, int>>{{0, 0}}));
        // The arrows move the current cell, Shift with them selects, Tab leaves.
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(selected(grid), (QList<QPair<int, int>>{{1, 0}, {1, 1}}));
        QTest::keyClick(&grid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &before);
    }

    // A highlight reaches index 10 whatever the counts: it selects the whole shown line.
    void highlightSelectsTheWholeShownLine() {
        WorkingGrid grid(8, 8);
        grid.selectRange(0, 0, 10, 0);
        QCOMPARE(selected(grid), rowCells(0, 8));

        grid.cells().setColumnCount(4);
        grid.cells().setRowCount(4);
        grid.selectRange(0, 0, 10, 0);
        QCOMPARE(selected(grid), rowCells(0, 4));

        grid.selectRange(3, 0, 3, 10);
        QCOMPARE(selected(grid), (QList<QPair<int, int>>{{3, 0}, {3, 1}, {3, 2}, {3, 3}}));
    }
};

QTEST_MAIN(GridTest)
#include "tst_grid.moc"
