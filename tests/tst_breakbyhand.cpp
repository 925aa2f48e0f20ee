// Breaking a cryptogram by hand in the window: the table laid column by column, columns moved by
// the keyboard and the mouse with their rows, undo, redo and Esc, the contacts told, the hint
// counted, and the key written and decrypted with once the rows read as the text.
#include "PauseRecorder.h"
#include "WindowFixture.h"

#include "cipher/KeyOrder.h"
#include "cipher/Padding.h"
#include "cipher/Script.h"

#include <QAction>
#include <QTest>

namespace {

const QString kText = QStringLiteral("ВСТРЕЧАЕМСЯЗАВТРАУСТАРОГО");
const QString kKey = QStringLiteral("КЛЮЧИ");

QString encrypted(const QString &text, const QString &key) {
    Padding padding(5);
    const int side = int(key.size());
    return Script(Command::Encrypt, text, side, side, key, padding).result();
}

} // namespace

class BreakByHandTest : public QObject, WindowFixture {
    Q_OBJECT

    QAction *mode() const { return form->findChild<QAction *>(QStringLiteral("Break_by_hand")); }
    QAction *hint() const { return form->findChild<QAction *>(QStringLiteral("Break_hint")); }
    QString narration() const { return caption("Narration"); }
    QString cell(int column, int row) const { return grid()->cells().cell(column, row); }
    // The table's rows read one after another.
    QString rows(int side) const {
        QString text;
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column)
                text += cell(column, row);
        return text;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(grid(), key, modifiers);
    }
    void activate() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        grid()->setFocus();
    }
    // The place of the column whose key cell names `column` of the cryptogram's table.
    int placeOf(int column, int side) const {
        for (int place = 0; place < side; ++place)
            if (cell(place, side) == QString(QChar(u'0' + column)))
                return place;
        return -1;
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    // A block encrypted with a key in the window, broken with Ctrl+B and Ctrl+Shift+← alone:
    // the rows read as the text, the key is written, and «Расшифровать» gives the text back.
    void brokenByKeyboardAndDecrypted() {
        PauseRecorder recorder(player());
        activate();
        field("Normal_str")->setText(kText);
        key("encode_key")->setText(kKey);
        button("Button1")->click();
        finishRun(player());
        const QString cryptogram = field("Shifr_str")->text();
        QCOMPARE(cryptogram.size(), 25);

        press(Qt::Key_B, Qt::ControlModifier);
        QVERIFY(mode()->isChecked());
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 5; ++row)
                QCOMPARE(cell(column, row), cryptogram.mid(column * 5 + row, 1));
        QVERIFY(!button("Button2")->isEnabled());
        QVERIFY(grid()->accessibleDescription().contains(QStringLiteral("бит")));
        QVERIFY(narration().contains(QStringLiteral("Сумма стыков")));

        // The text's column c stands at the key's rank of its c-th character.
        const QVector<int> rank = keyRank(kKey);
        for (int place = 0; place < 5 && mode()->isChecked(); ++place) {
            int at = placeOf(rank[place] - 1, 5);
            grid()->setCurrentIndex(grid()->cells().index(0, at));
            for (; at > place; --at)
                press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QVERIFY(!mode()->isChecked());
        QCOMPARE(rows(5), kText);
        QVERIFY(narration().startsWith(QStringLiteral("Взломано")));
        const QString found = key("decode_key")->text();
        QCOMPARE(keyOrder(found), keyOrder(kKey));
        QVERIFY(button("Button2")->isEnabled());
        QVERIFY(button("Button2")->hasFocus());

        key("encode_key")->clear();
        button("Button2")->click();
        finishRun(player());
        QCOMPARE(field("Normal_str")->text(), kText);
    }

    // The first move says why the row goes with its column, once; undo and redo go through the
    // moves and the title counts them; Esc gives back the table, the sliders and the fields.
    void undoRedoAndEscape() {
        activate();
        const QString cryptogram = encrypted(kText, kKey);
        field("Shifr_str")->setText(cryptogram);
        grid()->cells().setCell(2, 3, QStringLiteral("ж"));
        const CellStore before = grid()->cells().store();
        const int width = slider("matrix_x")->value();
        mode()->trigger();
        QCOMPARE(slider("matrix_x")->value(), 5);
        QCOMPARE(grid()->cells().columnCount(), 6);
        const QString laid = rows(5);

        grid()->setCurrentIndex(grid()->cells().index(1, 0));
        press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(cell(1, 5), QStringLiteral("0"));
        QCOMPARE(cell(5, 1), QStringLiteral("0"));
        QCOMPARE(cell(1, 1), cryptogram.mid(0, 1));
        QVERIFY(narration().contains(QStringLiteral("строка «0»")));
        QVERIFY(form->windowTitle().contains(QStringLiteral("ходов 1")));
        press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(cell(2, 5), QStringLiteral("0"));
        QVERIFY(!narration().contains(QStringLiteral("строка")));

        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rows(5), laid);
        QVERIFY(form->windowTitle().contains(QStringLiteral("ходов 0")));
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(cell(1, 5), QStringLiteral("0"));

        press(Qt::Key_Escape);
        QVERIFY(!mode()->isChecked());
        QCOMPARE(slider("matrix_x")->value(), width);
        QCOMPARE(grid()->cells().columnCount(), before.columnCount());
        for (int column = 0; column < CellStore::kColumns; ++column)
            for (int row = 0; row < CellStore::kRows; ++row)
                QCOMPARE(cell(column, row), before.cell(column, row));
        QCOMPARE(field("Shifr_str")->text(), cryptogram);
        QVERIFY(key("decode_key")->text().isEmpty());
        QVERIFY(button("Button1")->isEnabled());
        QVERIFY(!form->windowTitle().contains(QStringLiteral("взлом")));
    }

    // A column dragged by its key cell goes where it is dropped; a press elsewhere moves nothing.
    void draggedByTheKeyCell() {
        field("Shifr_str")->setText(encrypted(kText, kKey));
        mode()->trigger();
        QWidget *viewport = grid()->viewport();
        const auto centre = [this](int column, int row) {
            return grid()->visualRect(grid()->cells().index(row, column)).center();
        };
        QTest::mousePress(viewport, Qt::LeftButton, {}, centre(0, 5));
        QTest::mouseMove(viewport, centre(3, 2));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(3, 2));
        QCOMPARE(cell(3, 5), QStringLiteral("0"));
        QCOMPARE(cell(0, 5), QStringLiteral("1"));
        QTest::mousePress(viewport, Qt::LeftButton, {}, centre(0, 2));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(4, 2));
        QCOMPARE(cell(3, 5), QStringLiteral("0"));
    }

    // The hint names the current column's best neighbours and is counted.
    void hintCounted() {
        field("Shifr_str")->setText(encrypted(kText, kKey));
        QVERIFY(!hint()->isEnabled());
        mode()->trigger();
        grid()->setCurrentIndex(grid()->cells().index(0, 2));
        hint()->trigger();
        QVERIFY2(narration().startsWith(QStringLiteral("Подсказка: слева от «2»")),
                 qPrintable(narration()));
        QVERIFY(form->windowTitle().contains(QStringLiteral("подсказок 1")));
        QCOMPARE(cell(2, 5), QStringLiteral("2"));
    }

    // With nothing to break, the mode says so and stays off.
    void refusals_data() {
        QTest::addColumn<QString>("cryptogram");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << QString() << QString() << "Взламывать нечего: криптограмма пуста";
        QTest::newRow("key written") << encrypted(kText, kKey) << kKey
                                     << "Взламывать нечего: «Ключ криптограммы» вписан — "
                                        "нажмите «Расшифровать»";
        QTest::newRow("shorter than a table")
            << QStringLiteral("абв") << QString()
            << "Взламывать нечего: криптограмма короче таблицы 2 × 2";
    }
    void refusals() {
        QFETCH(QString, cryptogram);
        QFETCH(QString, key);
        QFETCH(QString, why);
        field("Shifr_str")->setText(cryptogram);
        this->key("decode_key")->setText(key);
        mode()->trigger();
        QVERIFY(!mode()->isChecked());
        QCOMPARE(narration(), why);
    }

    // Of several sides that fit, the key finder's guess is taken.
    void sideGuessedAmongSeveral() {
        const QString text = QStringLiteral(
            "Перестановка сохраняет каждую букву текста и меняет лишь их порядок в таблице, "
            "поэтому частые пары букв подсказывают соседей.");
        Padding padding(3);
        QString cryptogram =
            Script(Command::Encrypt, text, 4, 4, QStringLiteral("2031"), padding).result();
        cryptogram = cryptogram.left(cryptogram.size() / 64 * 64); // sides 2, 4 and 8 fit
        field("Shifr_str")->setText(cryptogram);
        slider("matrix_x")->setValue(3);
        mode()->trigger();
        QTRY_COMPARE(grid()->cells().columnCount(), 5);
        QCOMPARE(slider("matrix_y")->value(), 4);
    }
};

QTEST_MAIN(BreakByHandTest)
#include "tst_breakbyhand.moc"
