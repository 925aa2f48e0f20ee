// The player: each step shown for its pause, pausing, resuming and stopping at every kind of
// step, and the grid it shows step for step against the script.
#include "RunBoard.h"

#include "cipher/Script.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

namespace {

// What the grid shows and holds: every cell of the store, and the selected rectangle.
QString gridState(const WorkingGrid &grid) {
    QString state;
    for (int column = 0; column < CellStore::kColumns; ++column)
        for (int row = 0; row < CellStore::kRows; ++row)
            state += grid.cells().cell(column, row) + QLatin1Char('|');
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        state += QStringLiteral("(%1,%2)").arg(index.column()).arg(index.row());
    return state;
}

const QString kSource = QStringLiteral("ПЕРЕСТАНОВКАСТОЛБЦОВ");

} // namespace

class PlayerTest : public QObject {
    Q_OBJECT

private slots:
    void pausesAreTheUnitsTimesTheDelay_data() {
        QTest::addColumn<int>("delay");
        QTest::addColumn<QVector<int>>("pauses"); // a cell, a highlight, a move
        QTest::newRow("slowest") << 60 << QVector<int>{240, 480, 1200};
        QTest::newRow("fastest") << 1 << QVector<int>{4, 8, 20};
        QTest::newRow("start-up") << 6 << QVector<int>{24, 48, 120};
    }
    void pausesAreTheUnitsTimesTheDelay() {
        QFETCH(int, delay);
        QFETCH(QVector<int>, pauses);
        RunBoard board;
        board.player.setPauseUnit(delay);
        board.run(Command::Encrypt, QStringLiteral("ABCD"), 2, 2, QStringLiteral("ba"));
        const QVector<int> &recorded = board.recorder.pauses;
        QCOMPARE((QVector<int>{recorded.at(0), recorded.at(4), recorded.at(5)}), pauses);
    }

    // Pausing and resuming at any kind of step changes nothing but the run's length; a stop
    // keeps what was read out, empties the table and leaves no line highlighted.
    void pauseResumeAndStopAtEachKindOfStep_data() {
        QTest::addColumn<int>("at"); // the pause after which the user acts
        QTest::addColumn<bool>("stop");
        // Key "cab" on 3 × 3: pauses 1-9 fill, 10-21 highlights and moves, 22-30 read-out.
        const std::pair<const char *, int> steps[] = {
            {"a cell written", 3}, {"a highlight", 10}, {"a move", 11}, {"a cell read", 23}};
        for (const auto &[name, at] : steps) {
            QTest::addRow("pause and resume at %s", name) << at << false;
            QTest::addRow("stop at %s", name) << at << true;
        }
    }
    void pauseResumeAndStopAtEachKindOfStep() {
        QFETCH(int, at);
        QFETCH(bool, stop);
        RunBoard board;
        board.seed(11);
        const QString whole = board.run(Command::Encrypt, kSource, 3, 3, QStringLiteral("cab"));
        const QVector<int> pauses = board.recorder.pauses;

        board.recorder.pauses.clear();
        // The user's click comes in while the step after the pause is in sight.
        board.recorder.onPause = [&](int) {
            if (board.recorder.pauses.size() != at)
                return;
            QTimer::singleShot(0, &board.player, [&] {
                if (stop) {
                    board.player.stop();
                    return;
                }
                board.player.pause();
                QVERIFY(board.player.isPaused());
                QTimer::singleShot(0, &board.player, [&] { board.player.resume(); });
            });
        };
        board.seed(11);
        const QString output = board.run(Command::Encrypt, kSource, 3, 3, QStringLiteral("cab"));
        QVERIFY(!board.player.isRunning());
        if (!stop) {
            QCOMPARE(output, whole);
            QCOMPARE(board.recorder.pauses, pauses);
            return;
        }
        QCOMPARE(board.recorder.pauses.size(), at);
        QCOMPARE(output, whole.left(output.size()));
        QVERIFY(board.isEmpty());
        QVERIFY(board.grid.selectionModel()->selectedIndexes().size() <= 1);
    }

    // Over many seeded runs, the grid at each pause, cells and selection, is the script's state
    // after that step, and the output is what the steps up to it read out.
    void gridFollowsTheScriptStepForStep_data() {
        QTest::addColumn<quint32>("sample");
        for (quint32 sample = 1; sample <= 60; ++sample)
            QTest::addRow("sample %u", sample) << sample;
    }
    void gridFollowsTheScriptStepForStep() {
        QFETCH(quint32, sample);
        QRandomGenerator random(1217 + sample);
        {
            const int width = random.bounded(1, 11);
            const int height = random.bounded(1, 11);
            const QString key = randomKey(random, random.bounded(std::min(width, height) + 1));
            const QString text = randomText(random, random.bounded(1, 2 * width * height + 2));
            const Command command = random.bounded(2) ? Command::Encrypt : Command::Decrypt;
            const quint32 seed = random.generate();

            // The states the script says, at each step that pauses.
            RunBoard replay;
            replay.grid.cells().setColumnCount(width);
            replay.grid.cells().setRowCount(height);
            Padding padding(seed);
            const Script script(command, text, width, height, key, padding);
            if (script.keyed()) {
                replay.grid.cells().setColumnCount(script.gridColumns());
                replay.grid.cells().setRowCount(script.gridRows());
            }
            QStringList expected;
            QString out;
            for (int block = 0; block < script.blockCount(); ++block) {
                for (const Step &step : script.steps(block)) {
                    for (const CellChange &change : step.changes)
                        replay.grid.cells().setCell(change.column, change.row, change.after);
                    if (step.selection.isSet())
                        replay.grid.selectRange(step.selection.left, step.selection.top,
                                                step.selection.right, step.selection.bottom);
                    out += step.output;
                    if (step.units > 0)
                        expected << gridState(replay.grid) + out;
                }
            }

            RunBoard board;
            board.seed(seed);
            QStringList shown;
            board.recorder.onPause = [&](int) { shown << gridState(board.grid) + board.out; };
            board.run(command, text, width, height, key);
            QCOMPARE(shown, expected);
            QCOMPARE(board.out, script.result());
        }
    }
};

QTEST_MAIN(PlayerTest)
#include "tst_player.moc"
