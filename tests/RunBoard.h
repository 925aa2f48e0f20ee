#pragma once

#include "PauseRecorder.h"
#include "RandomText.h"

#include "cipher/CellStore.h"
#include "cipher/Padding.h"
#include "cipher/Script.h"
#include "grid/WorkingGrid.h"
#include "player/Player.h"

#include <QItemSelectionModel>
#include <QString>

#include <algorithm>
#include <memory>

// A working grid with a player on it and the output the player appends to; the pauses are
// recorded, not waited.
struct RunBoard {
    WorkingGrid grid{8, 8};
    Player player{grid};
    PauseRecorder recorder{player};
    Padding padding{0};
    QString out;

    void seed(quint32 value) { padding = Padding(value); }

    // Runs the command on a grid of the table's size, as the size sliders leave it, to its end,
    // and returns its output.
    QString run(Command command, const QString &text, int width, int height,
                const QString &key = QString()) {
        out.clear();
        grid.cells().setColumnCount(width);
        grid.cells().setRowCount(height);
        player.start(std::make_shared<const Script>(command, text, width, height, key, padding),
                     {[this](const QString &piece) { out += piece; },
                      [this](int length) { out.chop(length); }});
        finishRun(player);
        return out;
    }

    // Whether every cell of the store, shown or not, is empty.
    bool isEmpty() const { return isEmpty(grid); }
    static bool isEmpty(const WorkingGrid &grid) {
        for (int column = 0; column < CellStore::kColumns; ++column)
            for (int row = 0; row < CellStore::kRows; ++row)
                if (!grid.cells().cell(column, row).isEmpty())
                    return false;
        return true;
    }

    // The line that a highlight selected: "cols N" or "rows N".
    QString highlightedLine() const {
        const QModelIndexList cells = grid.selectionModel()->selectedIndexes();
        const bool oneColumn = std::all_of(cells.begin(), cells.end(), [&](const QModelIndex &i) {
            return i.column() == cells.front().column();
        });
        return oneColumn ? QStringLiteral("cols %1").arg(cells.front().column())
                         : QStringLiteral("rows %1").arg(cells.front().row());
    }
};
