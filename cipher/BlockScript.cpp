#include "BlockScript.h"

#include "CellStore.h"
#include "KeyOrder.h"
#include "RunCheck.h"

#include <QPoint>

namespace {

// The far end of a highlighted line, whatever the table's size: the grid shows no more.
constexpr int kFarIndex = Table::kMaxSide;

QString characterAt(const QString &text, int index) {
    return index < text.size() ? QString(text.at(index)) : QString();
}

// Works a block out on a table of its own and writes down each step: the cells it changes, with
// what they held before, where it points, what it reads out.
class Recorder {
public:
    explicit Recorder(const BlockInput &input)
        : m_input(input), m_cells(input.gridColumns, input.gridRows) {}

    Step &begin(Step::Kind kind, int units) {
        Step step;
        step.kind = kind;
        step.block = m_input.block;
        step.units = units;
        m_steps.append(step);
        return m_steps.back();
    }

    QString cell(int column, int row) const { return m_cells.cell(column, row); }

    void write(int column, int row, const QString &text) {
        if (!CellStore::contains(column, row))
            return;
        const QString before = m_cells.cell(column, row);
        if (before == text)
            return;
        m_cells.setCell(column, row, text);
        m_steps.back().changes.append({column, row, before, text});
    }

    void emptyColumn(int column) {
        for (int row = 0; row < std::min(m_cells.rowCount(), CellStore::kRows); ++row)
            write(column, row, QString());
    }

    // Empties the grid's columns 0 to its column count inclusive, one more than it shows, then
    // the block's table: columns 0..width, and with a key the column after them and column
    // `height`, where a table higher than wide has the mirrored key cells of a decryption.
    void startBlock() {
        begin(Step::BlockStarted, 0);
        for (int column = 0; column <= m_cells.columnCount(); ++column)
            emptyColumn(column);
        clearTable();
    }

    void finishBlock() {
        begin(Step::BlockFinished, 0);
        clearTable();
    }

    // A cell written or read, pointed at.
    Step &cellStep(Step::Kind kind, int column, int row) {
        Step &step = begin(kind, Units::kCell);
        step.column = column;
        step.row = row;
        step.selection = {column, row, column, row};
        return step;
    }

    // The highlight of line `to`, or its move, taking line `from`'s place and its key character.
    Step &lineStep(Step::Kind stepKind, Line kind, int from, int to, const QString &keyCharacters) {
        Step &step =
            begin(stepKind, stepKind == Step::LineHighlighted ? Units::kHighlight : Units::kMove);
        step.line = kind;
        (kind == Line::Rows ? step.row : step.column) = to;
        step.from = from;
        step.character = characterAt(keyCharacters, to);
        if (stepKind == Step::LineHighlighted)
            step.selection = kind == Line::Rows ? Selection{0, to, kFarIndex, to}
                                                : Selection{to, 0, to, kFarIndex};
        return step;
    }

    // One reordering pass: for each i whose source line source[i-1] is not i itself, snapshot
    // line source[i-1]-1 moves into line i-1 along indices 0..width, after a highlight. The
    // snapshot is taken before the pass, so no move reads a line that the pass has overwritten.
    // `keyCharacters` names, for each i, the key character that decides the move.
    void movePass(Line kind, const QVector<int> &source, const QString &keyCharacters) {
        const int width = m_input.width;
        const int height = m_input.height;
        CellStore snapshot(Table::kMaxSide, Table::kMaxSide);
        for (int column = 0; column <= width; ++column)
            for (int row = 0; row <= height; ++row)
                snapshot.setCell(column, row, cell(column, row));

        for (int i = 1; i <= source.size(); ++i) {
            const int from = source[i - 1] - 1;
            const int to = i - 1;
            if (from == to)
                continue;
            for (const Step::Kind stepKind : {Step::LineHighlighted, Step::LineMoved}) {
                lineStep(stepKind, kind, from, to, keyCharacters);
                if (stepKind == Step::LineHighlighted)
                    continue;
                for (int along = 0; along <= width; ++along) {
                    if (kind == Line::Rows)
                        write(along, to, snapshot.cell(along, from));
                    else
                        write(to, along, snapshot.cell(from, along));
                }
            }
        }
    }

    // One reordering pass by exchanges: for each place i in turn, the line that the key sends
    // there, wherever earlier exchanges of the pass have put it, swaps with the line at i - 1,
    // along indices 0..width, after a highlight.
    void swapPass(Line kind, const QVector<int> &source, const QString &keyCharacters) {
        QVector<int> at(source.size()); // where each line of the table before the pass stands
        for (int line = 0; line < at.size(); ++line)
            at[line] = line;
        for (int i = 1; i <= source.size(); ++i) {
            const int to = i - 1;
            const int from = at[source[i - 1] - 1];
            if (from == to)
                continue;
            for (const Step::Kind stepKind : {Step::LineHighlighted, Step::LineMoved}) {
                Step &step = lineStep(stepKind, kind, from, to, keyCharacters);
                step.swap = true;
                if (stepKind == Step::LineHighlighted)
                    continue;
                for (int along = 0; along <= m_input.width; ++along) {
                    const QPoint a = kind == Line::Rows ? QPoint(along, to) : QPoint(to, along);
                    const QPoint b = kind == Line::Rows ? QPoint(along, from) : QPoint(from, along);
                    const QString moving = cell(b.x(), b.y());
                    write(b.x(), b.y(), cell(a.x(), a.y()));
                    write(a.x(), a.y(), moving);
                }
            }
            for (int line = 0; line < at.size(); ++line) {
                if (at[line] == to)
                    at[line] = from;
                else if (at[line] == from)
                    at[line] = to;
            }
        }
    }

    void pass(Line kind, const QVector<int> &source, const QString &keyCharacters) {
        if (m_input.passes == Passes::Swapping &&
            swapsLines(m_input.width, m_input.height, m_input.key))
            swapPass(kind, source, keyCharacters);
        else
            movePass(kind, source, keyCharacters);
    }

    QVector<Step> steps() const { return m_steps; }

private:
    void clearTable() {
        for (const int column : tableColumns(m_input.width, m_input.height, !m_input.key.isEmpty()))
            emptyColumn(column);
    }

    const BlockInput &m_input;
    CellStore m_cells;
    QVector<Step> m_steps;
};

} // namespace

QVector<int> tableColumns(int width, int height, bool keyed) {
    QVector<int> columns;
    for (int column = 0; column <= (keyed ? width + 1 : width); ++column)
        columns.append(column);
    if (keyed)
        columns.append(height);
    return columns;
}

bool swapsLines(int width, int height, const QString &key) {
    return !key.isEmpty() && width == height && RunCheck::table(width, height, key).isNone();
}

QVector<Step> blockSteps(Command command, int block, const QString &text, int textLength, int width,
                         int height, const QString &key, Passes passes) {
    BlockInput input;
    input.block = block;
    input.text = text;
    input.textLength = textLength;
    input.width = width;
    input.height = height;
    input.key = key;
    input.gridColumns = gridSide(width, !key.isEmpty());
    input.gridRows = gridSide(height, !key.isEmpty());
    input.passes = passes;
    return command == Command::Encrypt ? encryptBlockSteps(input) : decryptBlockSteps(input);
}

QVector<Step> encryptBlockSteps(const BlockInput &input) {
    Recorder table(input);
    const QString &key = input.key;
    table.startBlock();

    int p = 0;
    for (int row = 0; row < input.height; ++row) {
        for (int column = 0; column < input.width; ++column) {
            Step &step = table.cellStep(Step::CellWritten, column, row);
            step.character = characterAt(input.text, p);
            step.padding = p >= input.textLength;
            table.write(column, row, step.character);
            ++p;
        }
        if (!key.isEmpty() && row < key.size()) {
            Step &step = table.begin(Step::KeyCellsWritten, 0);
            step.row = row;
            step.character = characterAt(key, row);
            table.write(input.width, row, step.character);
            table.write(row, input.height, step.character);
        }
    }

    if (!key.isEmpty()) {
        const QVector<int> order = keyOrder(key);
        const QString sorted = sortedKey(key);
        table.pass(Line::Columns, order, sorted);
        table.pass(Line::Rows, order, sorted);
    }

    for (int column = 0; column < input.width; ++column) {
        QString line;
        for (int row = 0; row < input.height; ++row) {
            Step &step = table.cellStep(Step::CellRead, column, row);
            step.character = table.cell(column, row);
            step.output = step.character;
            line += step.character;
            step.lineSoFar = line;
            table.write(column, row, QString());
        }
    }
    table.finishBlock();
    return table.steps();
}

QVector<Step> decryptBlockSteps(const BlockInput &input) {
    Recorder table(input);
    const QString &key = input.key;
    const QString sorted = sortedKey(key);
    table.startBlock();

    int p = 0;
    for (int column = 0; column < input.width; ++column) {
        for (int row = 0; row < input.height; ++row) {
            Step &step = table.cellStep(Step::CellWritten, column, row);
            step.character = characterAt(input.text, p);
            table.write(column, row, step.character);
            ++p;
        }
        if (!key.isEmpty() && column < sorted.size()) {
            Step &step = table.begin(Step::KeyCellsWritten, 0);
            step.column = column;
            step.character = characterAt(sorted, column);
            table.write(column, input.height, step.character);
            table.write(input.height, column, table.cell(column, input.height));
        }
    }

    if (!key.isEmpty()) {
        const QVector<int> rank = keyRank(key);
        table.pass(Line::Rows, rank, key);
        table.pass(Line::Columns, rank, key);
    }

    for (int row = 0; row < input.height; ++row) {
        QString line;
        for (int column = 0; column < input.width; ++column) {
            Step &step = table.cellStep(Step::CellRead, column, row);
            step.character = table.cell(column, row);
            step.output = step.character;
            line += step.character;
            step.lineSoFar = line;
        }
    }
    table.finishBlock();
    return table.steps();
}
