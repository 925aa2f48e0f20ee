#include "CipherCases.h"
#include "CipherOracle.h"
#include "PauseRecorder.h"
#include "RunBoard.h"

#include "cipher/Padding.h"
#include "grid/WorkingGrid.h"

#include <QRandomGenerator>
#include <QTest>

class EncryptionTest : public QObject {
    Q_OBJECT

private slots:
    void encrypts_data() { cipherCases({Command::Encrypt}); }
    void encrypts() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, key);
        QFETCH(QString, result);
        RunBoard board;
        QCOMPARE(board.run(Command::Encrypt, text, width, height, key), result);
        QVERIFY(board.isEmpty());
        QVERIFY(!board.player.isRunning());
    }

    void keyedRunShowsEveryStep() {
        RunBoard board;
        PauseRecorder &recorder = board.recorder;
        QStringList highlights;
        QStringList keyCells;
        recorder.onPause = [&](int milliseconds) {
            if (milliseconds == 8)
                highlights << board.highlightedLine();
            if (recorder.pauses.size() == 10) { // the first highlight, after the fill
                for (int i = 0; i < 3; ++i)
                    keyCells << board.grid.cells().cell(3, i) + board.grid.cells().cell(i, 3);
            }
        };
        board.run(Command::Encrypt, QStringLiteral("ABCDEFGHI"), 3, 3, QStringLiteral("cab"));

        QCOMPARE(highlights,
                 (QStringList{"cols 0", "cols 1", "cols 2", "rows 0", "rows 1", "rows 2"}));
        QCOMPARE(keyCells, (QStringList{"cc", "aa", "bb"}));
        QVector<int> expected(9, 4);
        for (int move = 0; move < 6; ++move)
            expected << 8 << 20;
        expected << QVector<int>(9, 4);
        QCOMPARE(recorder.pauses, expected);
        QCOMPARE(board.grid.cells().columnCount(), 4);
        QCOMPARE(board.grid.cells().rowCount(), 4);
        QVERIFY(board.isEmpty());
    }

    void keyInAscendingOrderMovesNothing() {
        RunBoard keyed;
        PauseRecorder &recorder = keyed.recorder;
        QString keyColumn;
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() == 17) // the first read-out step, after the fill
                for (int row = 0; row < 4; ++row)
                    keyColumn += keyed.grid.cells().cell(4, row);
        };
        keyed.run(Command::Encrypt, QStringLiteral("ПРИВЕТМИРДРУЗЬЯ!"), 4, 4,
                  QStringLiteral("АБВГ"));
        recorder.onPause = nullptr;
        RunBoard plain;
        plain.run(Command::Encrypt, QStringLiteral("ПРИВЕТМИРДРУЗЬЯ!"), 4, 4);
        QCOMPARE(keyed.out, plain.out);
        QCOMPARE(keyColumn, QStringLiteral("АБВГ"));
        QCOMPARE(recorder.count(8) + recorder.count(20), 0);
        QVERIFY(keyed.isEmpty());
    }

    void lastBlockIsPaddedFromTheFirst26Letters() {
        RunBoard board;
        board.seed(7);
        board.run(Command::Encrypt, QStringLiteral("ABCDEFGHIJ"), 2,
                  2); // the third block holds 2 of 4
        QCOMPARE(board.out.size(), 12);
        Padding padding(7);
        QCOMPARE(board.out,
                 closedFormEncryption(QStringLiteral("ABCDEFGHIJ"), 2, QString(), padding));
        const QString allowed = Padding::alphabet().left(26);
        QVERIFY(allowed.contains(board.out.at(9)) && allowed.contains(board.out.at(11)));

        QCOMPARE(Padding::alphabet().size(), 27);
        QSet<QChar> drawn;
        for (int i = 0; i < 5000; ++i)
            drawn.insert(padding.letter());
        QCOMPARE(drawn, QSet<QChar>(allowed.begin(), allowed.end()));
        QVERIFY(!drawn.contains(Padding::alphabet().back()));
    }

    void sourceOfSpacesOnlyRunsNoBlock() {
        RunBoard board;
        PauseRecorder &recorder = board.recorder;
        board.run(Command::Encrypt, QStringLiteral("   "), 3, 3, QStringLiteral("abc"));
        QCOMPARE(board.out, QString());
        QVERIFY(recorder.pauses.isEmpty());
        QCOMPARE(board.grid.cells().columnCount(), 4);
        QCOMPARE(board.grid.cells().rowCount(), 4);
    }

    void animatedRunMatchesTheClosedForm() {
        QRandomGenerator random(20261215);
        for (int sample = 0; sample < 150; ++sample) {
            const int side = sample == 0 ? 10 : random.bounded(1, 11);
            const QString key = randomKey(random, sample == 0 ? 10 : random.bounded(side + 1));
            const QString text = randomText(random, random.bounded(1, 3 * side * side + 2));
            const quint32 seed = random.generate();
            RunBoard board;
            board.seed(seed);
            board.run(Command::Encrypt, text, side, side, key);
            Padding padding(seed);
            QCOMPARE(board.out, closedFormEncryption(text, side, key, padding));
            QVERIFY(board.isEmpty());
        }
    }
};

QTEST_MAIN(EncryptionTest)
#include "tst_encryption.moc"
