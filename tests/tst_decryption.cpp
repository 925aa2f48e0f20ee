#include "CipherCases.h"
#include "CipherOracle.h"
#include "PauseRecorder.h"
#include "RunBoard.h"

#include "cipher/Padding.h"
#include "grid/WorkingGrid.h"

#include <QRandomGenerator>
#include <QTest>

class DecryptionTest : public QObject {
    Q_OBJECT

private slots:
    void decrypts_data() { cipherCases({Command::Decrypt}); }
    void decrypts() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, key);
        QFETCH(QString, result);
        RunBoard board;
        PauseRecorder &recorder = board.recorder;
        QCOMPARE(board.run(Command::Decrypt, text, width, height, key), result);
        QVERIFY(board.isEmpty());
        QVERIFY(!board.player.isRunning());
        if (key.size() <= 1)
            QCOMPARE(recorder.count(8) + recorder.count(20), 0);
    }

    void keyedRunShowsEveryStep() {
        RunBoard board;
        PauseRecorder &recorder = board.recorder;
        QStringList highlights;
        QString keyRow, keyColumn;
        recorder.onPause = [&](int milliseconds) {
            if (milliseconds == 8)
                highlights << board.highlightedLine();
            if (recorder.pauses.size() == 10) { // the first highlight, after the fill
                for (int i = 0; i < 3; ++i) {
                    keyRow += board.grid.cells().cell(i, 3);
                    keyColumn += board.grid.cells().cell(3, i);
                }
            }
        };
        QCOMPARE(
            board.run(Command::Decrypt, QStringLiteral("EHBFICDGA"), 3, 3, QStringLiteral("cab")),
            QStringLiteral("ABCDEFGHI"));
        QCOMPARE(highlights,
                 (QStringList{"rows 0", "rows 1", "rows 2", "cols 0", "cols 1", "cols 2"}));
        QCOMPARE(keyRow, QStringLiteral("abc"));
        QCOMPARE(keyColumn, QStringLiteral("abc"));
        QVector<int> expected(9, 4);
        for (int move = 0; move < 6; ++move)
            expected << 8 << 20;
        expected << QVector<int>(9, 4);
        QCOMPARE(recorder.pauses, expected);
        QCOMPARE(board.grid.cells().columnCount(), 4);
        QCOMPARE(board.grid.cells().rowCount(), 4);
        QVERIFY(board.isEmpty());
    }

    void linesMoveOnlyWhereTheKeyIsOutOfOrder_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("moves");
        QTest::newRow("ascending") << "abcd" << 0;
        QTest::newRow("descending, odd length") << "edcba" << 8; // all but the middle, twice
        QTest::newRow("descending, even length") << "dcba" << 8;
    }
    void linesMoveOnlyWhereTheKeyIsOutOfOrder() {
        QFETCH(QString, key);
        QFETCH(int, moves);
        RunBoard board;
        PauseRecorder &recorder = board.recorder;
        const int side = int(key.size());
        const QString text = QStringLiteral("ТРАНСПОЗИЦИЯ СТОЛБЦОВ И СТРОК").left(side * side);
        const QString cryptogram = board.run(Command::Encrypt, text, side, side, key);
        recorder.pauses.clear();
        checkRoundTrip(text, board.run(Command::Decrypt, cryptogram, side, side, key), side * side);
        QCOMPARE(recorder.count(20), moves);
        QCOMPARE(recorder.count(8), moves);
    }

    void roundTripsForEverySizeAndKey() {
        QRandomGenerator random(3141592);
        RunBoard board;
        for (int width = 1; width <= 10; ++width) {
            for (int height = 1; height <= 10; ++height) {
                const int side = std::min(width, height);
                for (const QString &key :
                     {QString(), randomKey(random, random.bounded(1, side + 1))}) {
                    const QString text =
                        randomText(random, random.bounded(1, 2 * width * height + 3));
                    const QString cryptogram =
                        board.run(Command::Encrypt, text, width, height, key);
                    QVERIFY(board.isEmpty());
                    const QString decrypted =
                        board.run(Command::Decrypt, cryptogram, width, height, key);
                    checkRoundTrip(text, decrypted, width * height);
                    QVERIFY(board.isEmpty());
                }
            }
        }
    }

    void nonSquareKeyedTableRoundTrips() {
        RunBoard board;
        const QString text = QStringLiteral("ШИФРОВАНИЕ12");
        const QString cryptogram = board.run(Command::Encrypt, text, 3, 4, QStringLiteral("yx"));
        QCOMPARE(board.run(Command::Decrypt, cryptogram, 3, 4, QStringLiteral("yx")), text);
    }
};

QTEST_MAIN(DecryptionTest)
#include "tst_decryption.moc"
