#include "PauseRecorder.h"

#include "engine/Decryption.h"
#include "engine/Encryption.h"
#include "engine/Padding.h"
#include "engine/RunState.h"
#include "engine/WorkingGrid.h"
#include "window/CodeUnitEdit.h"
#include "window/KeyField.h"
#include "window/TForm2.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

// A grid to run on and the output it appends to.
struct Board {
    WorkingGrid grid{8, 8};
    QString out;
    RunTarget target{grid, [this](const QString &text) { out += text; }};

    QString run(bool (*command)(const RunTarget &, const RunInput &), const QString &text,
                int width, int height, const QString &key = QString()) {
        out.clear();
        grid.cells().setColumnCount(width);
        grid.cells().setRowCount(height);
        command(target, RunInput{text, width, height, key});
        return out;
    }

    bool isEmpty() const {
        for (int column = 0; column < CellStore::kColumns; ++column)
            for (int row = 0; row < CellStore::kRows; ++row)
                if (!grid.cells().cell(column, row).isEmpty())
                    return false;
        return true;
    }
};

QString highlightedLine(const WorkingGrid &grid) {
    const QModelIndexList cells = grid.selectionModel()->selectedIndexes();
    const bool oneColumn = std::all_of(cells.begin(), cells.end(), [&](const QModelIndex &i) {
        return i.column() == cells.front().column();
    });
    return oneColumn ? QStringLiteral("cols %1").arg(cells.front().column())
                     : QStringLiteral("rows %1").arg(cells.front().row());
}

QString randomText(QRandomGenerator &random, int length) {
    static const QString pool =
        QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАЯЁ ABCxyz0123456789.,;:!?-()«»\t ");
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
            text += pool.at(random.bounded(int(pool.size())));
        }
    }
    return text;
}

QString randomKey(QRandomGenerator &random, int length) {
    static const QString pool = QStringLiteral("0129AZaz№ЁАЯаяё!~");
    QString key;
    while (key.size() < length) {
        const QChar ch = pool.at(random.bounded(int(pool.size())));
        if (!key.contains(ch))
            key += ch;
    }
    return key;
}

// The decryption gives back the text without its spaces, then the padding letters of the last
// block.
void checkRoundTrip(const QString &text, const QString &decrypted, int blockSize) {
    const QString clean = QString(text).remove(QLatin1Char(' '));
    const qsizetype padded = (clean.size() + blockSize - 1) / blockSize * blockSize;
    QCOMPARE(decrypted.size(), padded);
    QCOMPARE(decrypted.left(clean.size()), clean);
    for (const QChar letter : decrypted.mid(clean.size()))
        QVERIFY(Padding::kAlphabet.left(26).contains(letter));
}

} // namespace

class DecryptionTest : public QObject {
    Q_OBJECT

private slots:
    void init() { animation_delay = 1; }

    void decrypts_data() {
        QTest::addColumn<QString>("cryptogram");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("columns in, rows out") << "ADBECF" << 3 << 2 << ""
                                              << "ABCDEF";
        QTest::newRow("key") << "EHBFICDGA" << 3 << 3 << "cab"
                             << "ABCDEFGHI";
        QTest::newRow("short cryptogram") << "ADB" << 3 << 2 << ""
                                          << "ABD";
        QTest::newRow("one cell a block") << "a b\r\n"
                                          << 1 << 1 << ""
                                          << "a b\r\n";
        QTest::newRow("one-character key") << "я" << 1 << 1 << "ж"
                                           << "я";
    }
    void decrypts() {
        QFETCH(QString, cryptogram);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, key);
        QFETCH(QString, text);
        PauseRecorder recorder;
        Board board;
        QCOMPARE(board.run(runDecryption, cryptogram, width, height, key), text);
        QVERIFY(board.isEmpty());
        QVERIFY(!key_mode);
        if (key.size() <= 1)
            QCOMPARE(recorder.count(8) + recorder.count(20), 0);
    }

    void keyedRunShowsEveryStep() {
        PauseRecorder recorder;
        Board board;
        QStringList highlights;
        QString keyRow, keyColumn;
        recorder.onPause = [&](int milliseconds) {
            if (milliseconds == 8)
                highlights << highlightedLine(board.grid);
            if (recorder.pauses.size() == 10) { // the first highlight, after the fill
                for (int i = 0; i < 3; ++i) {
                    keyRow += board.grid.cells().cell(i, 3);
                    keyColumn += board.grid.cells().cell(3, i);
                }
            }
        };
        QCOMPARE(board.run(runDecryption, QStringLiteral("EHBFICDGA"), 3, 3, QStringLiteral("cab")),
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
        PauseRecorder recorder;
        Board board;
        const int side = int(key.size());
        const QString text = QStringLiteral("ТРАНСПОЗИЦИЯ СТОЛБЦОВ И СТРОК").left(side * side);
        const QString cryptogram = board.run(runEncryption, text, side, side, key);
        recorder.pauses.clear();
        checkRoundTrip(text, board.run(runDecryption, cryptogram, side, side, key), side * side);
        QCOMPARE(recorder.count(20), moves);
        QCOMPARE(recorder.count(8), moves);
    }

    void roundTripsForEverySizeAndKey() {
        PauseRecorder recorder;
        QRandomGenerator random(3141592);
        Board board;
        for (int width = 1; width <= 10; ++width) {
            for (int height = 1; height <= 10; ++height) {
                const int side = std::min(width, height);
                for (const QString &key :
                     {QString(), randomKey(random, random.bounded(1, side + 1))}) {
                    const QString text =
                        randomText(random, random.bounded(1, 2 * width * height + 3));
                    const QString cryptogram = board.run(runEncryption, text, width, height, key);
                    QVERIFY(board.isEmpty());
                    const QString decrypted =
                        board.run(runDecryption, cryptogram, width, height, key);
                    checkRoundTrip(text, decrypted, width * height);
                    QVERIFY(board.isEmpty());
                }
            }
        }
    }

    void nonSquareKeyedTableRoundTrips() {
        PauseRecorder recorder;
        Board board;
        const QString text = QStringLiteral("ШИФРОВАНИЕ12");
        const QString cryptogram = board.run(runEncryption, text, 3, 4, QStringLiteral("yx"));
        QCOMPARE(board.run(runDecryption, cryptogram, 3, 4, QStringLiteral("yx")), text);
    }
};

// The decryption through the window's own fields and buttons.
class DecryptionWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm2> form;
    template <typename T> T *get(const char *name) {
        return form->findChild<T *>(QLatin1String(name));
    }

private slots:
    void init() {
        form = std::make_unique<TForm2>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void textComesBackThroughTheFields() {
        PauseRecorder recorder;
        const QString text = QStringLiteral("Съешь же ещё этих\r\nмягких булок");
        get<CodeUnitEdit>("Normal_str")->setText(text);
        get<KeyField>("encode_key")->setFocus();
        QTest::keyClicks(get<KeyField>("encode_key"), QStringLiteral("key"));
        get<QPushButton>("Button1")->click();
        get<KeyField>("decode_key")->setFocus();
        QTest::keyClicks(get<KeyField>("decode_key"), QStringLiteral("key"));
        get<QPushButton>("Button2")->click();
        checkRoundTrip(text, get<CodeUnitEdit>("Normal_str")->text(), 9);
        QCOMPARE(get<WorkingGrid>("Setka")->cells().columnCount(), 4);
        QVERIFY(!key_mode);
    }

    void emptyCryptogramIsRefused() {
        PauseRecorder recorder;
        get<CodeUnitEdit>("Normal_str")->setText(QStringLiteral("keep"));
        get<KeyField>("decode_key")->setText(QStringLiteral("ab"));
        QString message;
        QTimer poll;
        poll.callOnTimeout([&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                message = box->text();
                poll.stop();
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll.start(0);
        get<QPushButton>("Button2")->click();
        QCOMPARE(message,
                 QStringLiteral("Зашифрованный текст пустой!\nВведите зашифрованный текст"));
        QCOMPARE(get<CodeUnitEdit>("Normal_str")->text(), QStringLiteral("keep"));
        QCOMPARE(get<WorkingGrid>("Setka")->cells().columnCount(), 8);
        QVERIFY(!key_mode);
        QVERIFY(recorder.pauses.isEmpty());
    }
};

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    DecryptionTest engine;
    DecryptionWindowTest window;
    return QTest::qExec(&engine, argc, argv) | QTest::qExec(&window, argc, argv);
}

#include "tst_decryption.moc"
