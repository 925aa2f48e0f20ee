#pragma once

#include "engine/CellStore.h"
#include "engine/RunSetup.h"
#include "engine/WorkingGrid.h"

#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>

// A working grid to run on and the output a run appends to.
struct RunBoard {
    using Command = void (*)(const RunTarget &, const RunInput &);

    WorkingGrid grid{8, 8};
    QString out;
    RunTarget target{grid, [this](const QString &text) { out += text; }};

    // Runs the command on a grid of the table's size, as the size sliders leave it, and returns
    // its output.
    QString run(Command command, const QString &text, int width, int height,
                const QString &key = QString()) {
        out.clear();
        grid.cells().setColumnCount(width);
        grid.cells().setRowCount(height);
        command(target, RunInput{text, width, height, key});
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

// Letters, digits, punctuation, spaces and tabs: the characters of ordinary texts.
inline const QString kOrdinaryUnits =
    QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАЯЁ ABCxyz0123456789.,;:!?-()«»\t ");

// Text of code units drawn from `units`, with CR LF line breaks and characters outside the Basic
// Multilingual Plane among them.
inline QString randomText(QRandomGenerator &random, int length,
                          const QString &units = kOrdinaryUnits) {
    QString text;
    while (text.size() < length) {
        switch (random.bounded(12)) {
        case 0:
            text += QStringLiteral("\r\n");
            break;
        case 1:
            text += QString::fromUcs4(U"\U0001F512");
            break;
        default:
            text += units.at(random.bounded(int(units.size())));
        }
    }
    return text;
}

// A key of distinct characters from digits, Latin and Cyrillic letters and punctuation.
inline QString randomKey(QRandomGenerator &random, int length) {
    static const QString pool = QStringLiteral("0129AZaz№ЁАЯаяё!~");
    QString key;
    while (key.size() < length) {
        const QChar ch = pool.at(random.bounded(int(pool.size())));
        if (!key.contains(ch))
            key += ch;
    }
    return key;
}
