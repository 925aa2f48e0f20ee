// Stepping through a run in the window: back and forward while paused and after the end, with
// the narration line telling each step.
#include "FieldInput.h"
#include "PauseRecorder.h"
#include "WindowFixture.h"

#include "cipher/Narration.h"
#include "fields/CodeUnitEdit.h"
#include "fields/KeyField.h"
#include "grid/WorkingGrid.h"
#include "player/Player.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include <memory>

class SteppingTest : public QObject, WindowFixture {
    Q_OBJECT

    // Everything a step shows: every cell, the counts, the selection, the view, the output, the
    // title (whether the run is paused aside) and the narration.
    QString state(const char *output) {
        WorkingGrid *grid = get<WorkingGrid>("Setka");
        QString text;
        for (int column = 0; column < CellStore::kColumns; ++column)
            for (int row = 0; row < CellStore::kRows; ++row)
                text += grid->cells().cell(column, row) + QLatin1Char('|');
        text +=
            QStringLiteral("%1x%2 ").arg(grid->cells().columnCount()).arg(grid->cells().rowCount());
        for (const QModelIndex &index : grid->selectionModel()->selectedIndexes())
            text += QStringLiteral("(%1,%2)").arg(index.column()).arg(index.row());
        text += QStringLiteral(" current %1,%2 scroll %3,%4\n")
                    .arg(grid->currentIndex().column())
                    .arg(grid->currentIndex().row())
                    .arg(grid->horizontalScrollBar()->value())
                    .arg(grid->verticalScrollBar()->value());
        return text + get<CodeUnitEdit>(output)->text() + QLatin1Char('\n') +
               form->windowTitle().remove(QStringLiteral(", пауза")) + QLatin1Char('\n') +
               get<QLabel>("Narration")->toolTip();
    }

    // Sets a keyed run up: 10 × 10 so that the grid scrolls, a text of more than one block.
    void setUp(bool encrypt) {
        const QString key = QStringLiteral("ё9Zaя0bЁc1");
        get<KeyField>(encrypt ? "encode_key" : "decode_key")->setText(key);
        get<QSlider>("matrix_x")->setValue(10);
        get<QSlider>("matrix_y")->setValue(10);
        get<CodeUnitEdit>(encrypt ? "Normal_str" : "Shifr_str")
            ->setText(QString(130, QChar(0x0436)) + QStringLiteral("конец"));
        form->seedPadding(21);
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    // Paused at a step of each kind, stepping back k steps shows each step as it was first
    // shown, forward k comes back to the same state, and the resumed run ends as it would have.
    void backAndForwardWhilePaused_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<int>("at"); // the pause at which the user pauses
        QTest::addColumn<int>("back");
        // 10 × 10 with a key: pauses 1-100 fill, then the moves, then 100 read-outs.
        const std::tuple<const char *, int, int> kinds[] = {{"fill", 5, 3},
                                                            {"key cells", 11, 2},
                                                            {"highlight", 101, 4},
                                                            {"move", 102, 3},
                                                            {"read-out", 160, 5}};
        for (const bool encrypt : {true, false}) {
            for (const auto &[name, at, back] : kinds)
                QTest::addRow("%s, %s", encrypt ? "encryption" : "decryption", name)
                    << encrypt << at << back;
        }
        QTest::addRow("encryption, block boundary") << true << 0 << 4;
    }
    void backAndForwardWhilePaused() {
        QFETCH(bool, encrypt);
        QFETCH(int, at);
        QFETCH(int, back);
        const char *button = encrypt ? "Button1" : "Button2";
        const char *output = encrypt ? "Shifr_str" : "Normal_str";
        PauseRecorder recorder(player());
        setUp(encrypt);
        get<QPushButton>(button)->click();
        finishRun(player());
        const QString whole = get<CodeUnitEdit>(output)->text();
        if (at == 0) { // the first pause of block 2: back past a block's end and the next start
            int pauses = 0;
            for (const Step &step : player().script()->steps(0))
                pauses += step.units > 0;
            at = pauses + 1;
        }

        QStringList shown; // the state each step showed when it came
        const QMetaObject::Connection record =
            connect(&player(), &Player::stepShown, this, [&] { shown << state(output); });
        recorder.pauses.clear();
        bool checked = false;
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() != at)
                return;
            later([&] {
                get<QPushButton>(button)->click(); // pause
                disconnect(record);
                const QString paused = state(output);
                QCOMPARE(paused, shown.last());
                for (int i = 1; i <= back; ++i) {
                    get<QToolButton>("Step_back")->click();
                    QCOMPARE(state(output), shown.at(shown.size() - 1 - i));
                }
                for (int i = 0; i < back; ++i)
                    get<QToolButton>("Step_forward")->click();
                QCOMPARE(state(output), paused);
                QVERIFY(player().isPaused());
                checked = true;
                later([&] { get<QPushButton>(button)->click(); }); // resume
            });
        };
        get<CodeUnitEdit>(output)->setText(QString());
        form->seedPadding(21);
        get<QPushButton>(button)->click();
        finishRun(player());
        QVERIFY(checked);
        QCOMPARE(get<CodeUnitEdit>(output)->text(), whole);
    }

    // After the end the run can be stepped back through, by Alt+← and Alt+→ wherever the focus
    // is; forward past its last step the window is as the run left it. What the run was made
    // from changing, its output changing, or another run starting ends the review: the grid and
    // the output are as the run left them, or as the user edited the output.
    void reviewAfterTheEnd_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << "";
        QTest::newRow("source edited") << "source";
        QTest::newRow("key typed") << "key";
        QTest::newRow("size moved") << "size";
        QTest::newRow("output edited") << "output";
        QTest::newRow("another run") << "run";
    }
    void reviewAfterTheEnd() {
        QFETCH(QString, change);
        PauseRecorder recorder(player());
        get<CodeUnitEdit>("Normal_str")->setText(QStringLiteral("ПРИВЕТМИР"));
        get<KeyField>("encode_key")->setFocus();
        typeCharacters(get<KeyField>("encode_key"), QStringLiteral("кот"));
        get<QPushButton>("Button1")->click();
        finishRun(player());
        const QString end = state("Shifr_str");
        const QString cryptogram = get<CodeUnitEdit>("Shifr_str")->text();
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвелин"));
        QCOMPARE(get<QLabel>("Narration")->toolTip(), Narration::reviewHint());

        QWidget *focus = get<CodeUnitEdit>("Normal_str");
        focus->setFocus();
        for (int i = 0; i < 3; ++i) // past the end, the table's clearing, the last cell read
            QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(get<CodeUnitEdit>("Shifr_str")->text(), cryptogram.chopped(1));
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвелин — шифрование, блок 1 из 1"));
        QVERIFY(get<QLabel>("Narration")
                    ->toolTip()
                    .startsWith(QStringLiteral("Столбец 3 читается сверху вниз")));
        QVERIFY(get<QToolButton>("Step_forward")->isEnabled());

        if (change.isEmpty()) {
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(focus, Qt::Key_Right, Qt::AltModifier);
            QCOMPARE(state("Shifr_str"), end);
            QVERIFY(player().isReviewing());
            return;
        }
        const QString edited = QStringLiteral("свой текст");
        if (change == "source") {
            QTest::keyClick(get<CodeUnitEdit>("Normal_str"), Qt::Key_A);
        } else if (change == "key") {
            get<KeyField>("encode_key")->setFocus();
            QTest::keyClick(get<KeyField>("encode_key"), Qt::Key_Backspace);
        } else if (change == "size") {
            get<KeyField>("decode_key")->setFocus();
            QTest::keyClick(get<KeyField>("decode_key"), Qt::Key_X);
        } else if (change == "output") {
            get<CodeUnitEdit>("Shifr_str")->setFocus();
            get<CodeUnitEdit>("Shifr_str")->selectAll();
            typeCharacters(get<CodeUnitEdit>("Shifr_str"), edited);
        } else {
            get<QPushButton>("Button2")->click();
        }
        QVERIFY(!player().isReviewing());
        QVERIFY(!get<QToolButton>("Step_back")->isEnabled());
        if (change == "run") {
            finishRun(player());
            QCOMPARE(get<CodeUnitEdit>("Normal_str")->text().left(9), QStringLiteral("ПРИВЕТМИР"));
            return;
        }
        QCOMPARE(get<CodeUnitEdit>("Shifr_str")->text(), change == "output" ? edited : cryptogram);
        WorkingGrid *grid = get<WorkingGrid>("Setka");
        for (int column = 0; column < CellStore::kColumns; ++column)
            for (int row = 0; row < CellStore::kRows; ++row)
                QCOMPARE(grid->cells().cell(column, row), QString());
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвелин"));
        // A key that changes the table's size says so; otherwise the line gives its hint.
        const QString told =
            change == "key" ? QStringLiteral("Таблица 2 × 2: её сторона — длина ключа")
            : change == "size" ? QStringLiteral("Таблица 1 × 1: её сторона — длина ключа")
                               : Narration::hint();
        QCOMPARE(get<QLabel>("Narration")->toolTip(), told);
    }

    // An edit of the output during a run keeps the run going, and stepping never takes back what
    // the user typed: the steps before the edit can no longer be stepped back to.
    void editOfTheOutputStaysThroughStepping() {
        PauseRecorder recorder(player());
        get<CodeUnitEdit>("Normal_str")->setText(QStringLiteral("ABCDEFGHI"));
        get<QSlider>("matrix_x")->setValue(3);
        get<QSlider>("matrix_y")->setValue(3);
        CodeUnitEdit *output = get<CodeUnitEdit>("Shifr_str");
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() != 12)
                return; // the third cell read; the fourth is in sight when the user acts
            later([&] {
                get<QPushButton>("Button1")->click(); // pause
                output->setFocus();
                output->moveCursor(QTextCursor::Start);
                typeCharacters(output, QStringLiteral("мой"));
                for (int i = 0; i < 5; ++i)
                    get<QToolButton>("Step_back")->click();
                get<QPushButton>("Button1")->click(); // resume, whatever the checks find
                QCOMPARE(output->text(), QStringLiteral("мойADGB"));
                QVERIFY(!get<QToolButton>("Step_back")->isEnabled());
            });
        };
        get<QPushButton>("Button1")->click();
        finishRun(player());
        QCOMPARE(output->text(), QStringLiteral("мойADGBEHCFI"));
        // Looking back at the finished run goes back to the edit and no further.
        for (int i = 0; i < 20; ++i)
            get<QToolButton>("Step_back")->click();
        QCOMPARE(output->text(), QStringLiteral("мойADGB"));
        QVERIFY(!get<QToolButton>("Step_back")->isEnabled());
    }

    // A selection in the output field looks the same at a step whichever way the step is
    // reached: it keeps its place, cut short where the text is.
    void outputSelectionIsTheSameBothWays() {
        PauseRecorder recorder(player());
        get<CodeUnitEdit>("Normal_str")->setText(QStringLiteral("ABCDEFGHI"));
        get<QSlider>("matrix_x")->setValue(3);
        get<QSlider>("matrix_y")->setValue(3);
        CodeUnitEdit *output = get<CodeUnitEdit>("Shifr_str");
        const auto selection = [&] {
            const QTextCursor cursor = output->textCursor();
            return QStringLiteral("%1-%2 %3")
                .arg(cursor.anchor())
                .arg(cursor.position())
                .arg(output->text());
        };
        QStringList back;
        QStringList forward;
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() != 15)
                return; // the sixth cell read
            later([&] {
                get<QPushButton>("Button1")->click(); // pause
                QTextCursor part = output->textCursor();
                part.setPosition(1);
                part.setPosition(3, QTextCursor::KeepAnchor);
                output->setTextCursor(part);
                back << selection();
                for (int i = 0; i < 4; ++i) {
                    get<QToolButton>("Step_back")->click();
                    back.prepend(selection());
                }
                forward << selection();
                for (int i = 0; i < 4; ++i) {
                    get<QToolButton>("Step_forward")->click();
                    forward.append(selection());
                }
                get<QPushButton>("Button1")->click(); // resume
            });
        };
        get<QPushButton>("Button1")->click();
        finishRun(player());
        QCOMPARE(back.size(), 5);
        QCOMPARE(forward, back);
    }

    // Keys held down on a step button walk the steps to the run's end and no further: there the
    // button keeps the focus and does nothing, and a key press on it never starts, pauses or
    // resumes a run.
    void stepButtonsStopAtTheEnds_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
    }
    void stepButtonsStopAtTheEnds() {
        QFETCH(int, key);
        PauseRecorder recorder(player());
        get<CodeUnitEdit>("Normal_str")->setText(QStringLiteral("ABCDEFGHI"));
        get<QSlider>("matrix_x")->setValue(3);
        get<QSlider>("matrix_y")->setValue(3);
        const auto press = [&](const char *button, int times) {
            auto *step = get<QToolButton>(button);
            step->setFocus();
            for (int i = 0; i < times; ++i) {
                QCOMPARE(QApplication::focusWidget(), step);
                QTest::keyClick(step, Qt::Key(key));
            }
            QCOMPARE(QApplication::focusWidget(), step);
        };
        bool checked = false;
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() != 2)
                return;
            later([&] {
                get<QPushButton>("Button1")->click(); // pause
                press("Step_back", 6);
                QVERIFY(player().isPaused());
                QVERIFY(!player().canStepBack());
                press("Step_forward", 30); // past the last step the run ends; the keys go on
                QVERIFY(!player().isRunning());
                checked = true;
            });
        };
        get<QPushButton>("Button1")->click();
        finishRun(player());
        QVERIFY(checked);
        QVERIFY(player().isReviewing());
        QCOMPARE(get<CodeUnitEdit>("Shifr_str")->text(), QStringLiteral("ADGBEHCFI"));
        QCOMPARE(get<QPushButton>("Button1")->text(), QStringLiteral("Шифровать"));
        // Once the focus leaves it, a button that can go no further is disabled.
        get<WorkingGrid>("Setka")->setFocus();
        QVERIFY(!get<QToolButton>("Step_forward")->isEnabled());
    }
};

QTEST_MAIN(SteppingTest)
#include "tst_stepping.moc"
