#include "CipherOracle.h"
#include "FieldInput.h"
#include "MessageCatcher.h"
#include "NarrationSentences.h"
#include "PauseRecorder.h"
#include "RunBoard.h"
#include "WindowFixture.h"

#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/Question.h"
#include "cipher/Script.h"
#include "cipher/Step.h"
#include "fields/CodeUnitEdit.h"
#include "fields/KeyField.h"
#include "grid/WorkingGrid.h"
#include "i18n/Language.h"
#include "player/Player.h"
#include "window/MainWindow.h"
#include "window/MakersPage.h"
#include "window/Practice.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

Q_DECLARE_METATYPE(Language::Choice)

namespace {

// Records the addresses handed to the desktop for opening.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class WindowTest : public QObject, WindowFixture {
    Q_OBJECT

    // What a copy of the whole field gives.
    static QString copiedWhole(CodeUnitEdit *edit) {
        edit->selectAll();
        edit->copy();
        return QApplication::clipboard()->text();
    }

    // A key typed into a key field, as the user types it.
    void typeKey(const char *name, const QString &text) {
        key(name)->setFocus();
        QTest::keyClicks(key(name), text);
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void startsInItsInitialState() {
        QCOMPARE(form->objectName(), QStringLiteral("Form2"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвелин"));
        QCOMPARE(grid()->cells().columnCount(), 8);
        QCOMPARE(grid()->cells().rowCount(), 8);
        for (const char *name : {"matrix_x", "matrix_y"}) {
            QVERIFY(slider(name)->isEnabled());
            QCOMPARE(slider(name)->value(), 8);
        }
        QCOMPARE(slider("Animation_speed_value")->value(), 55);
        QCOMPARE(caption("label11"), QStringLiteral("Ширина матрицы (8)"));
        QCOMPARE(caption("Label3"), QStringLiteral("Высота матрицы (8)"));
        QCOMPARE(caption("Label8"), QStringLiteral("Скорость анимации (55)"));
        QCOMPARE(caption("Label5"), QStringLiteral("введено 0"));
        QCOMPARE(form->player().pauseUnit(), 6);
        QVERIFY(!form->player().isRunning());
        QVERIFY(field("Normal_str")->text().isEmpty() && field("Shifr_str")->text().isEmpty());
        QVERIFY(key("encode_key")->text().isEmpty() && key("decode_key")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), slider("matrix_x"));
        QCOMPARE(get<QLabel>("label_key")->toolTip(),
                 QStringLiteral("Введите любые неповторяющиеся символы, которые упоминались в "
                                "исходном тексте"));
        QVERIFY(!get<QLabel>("Image_author_copyright")->pixmap().isNull());
    }

    void slidersUpdateCaptionsGridAndPause_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("effect"); // columns, rows or pause unit
        QTest::newRow("width") << "matrix_x" << 3 << "label11"
                               << "Ширина матрицы (3)" << 3;
        QTest::newRow("width clamped") << "matrix_x" << 42 << "label11"
                                       << "Ширина матрицы (10)" << 10;
        QTest::newRow("height") << "matrix_y" << 1 << "Label3"
                                << "Высота матрицы (1)" << 1;
        QTest::newRow("slowest") << "Animation_speed_value" << 1 << "Label8"
                                 << "Скорость анимации (1)" << 60;
        QTest::newRow("fastest") << "Animation_speed_value" << 60 << "Label8"
                                 << "Скорость анимации (60)" << 1;
    }
    void slidersUpdateCaptionsGridAndPause() {
        QFETCH(QString, name);
        QFETCH(int, position);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(int, effect);
        slider(name.toLatin1())->setValue(position);
        QCOMPARE(this->caption(label.toLatin1()), caption);
        const int actual = name == "matrix_x"   ? grid()->cells().columnCount()
                           : name == "matrix_y" ? grid()->cells().rowCount()
                                                : form->player().pauseUnit();
        QCOMPARE(actual, effect);
    }

    void keyFieldsRefuseTypedRepeats_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("repeat") << "abca"
                                << "abc";
        QTest::newRow("other case") << "aA"
                                    << "aA";
        QTest::newRow("eleventh") << "0123456789x"
                                  << "0123456789";
    }
    void keyFieldsRefuseTypedRepeats() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        typeKey("encode_key", typed);
        QCOMPARE(key("encode_key")->text(), kept);
        typeKey("decode_key", typed);
        QCOMPARE(key("decode_key")->text(), kept);
    }

    // A key pasted over the whole key keeps every character, and the table follows its length.
    void keyPastedOverTheKeyIsKeptWhole() {
        key("decode_key")->setFocus();
        typeCharacters(key("decode_key"), QStringLiteral("ключ"));
        QApplication::clipboard()->setText(QStringLiteral("чуло"));
        QTest::keySequence(key("decode_key"), QKeySequence::SelectAll);
        QTest::keySequence(key("decode_key"), QKeySequence::Paste);
        QCOMPARE(key("decode_key")->text(), QStringLiteral("чуло"));
        QCOMPARE(slider("matrix_x")->value(), 4);
        QCOMPARE(slider("matrix_y")->value(), 4);
    }

    void keyLocksTheTableToItsLength() {
        typeKey("encode_key", QStringLiteral("abc"));
        QCOMPARE(slider("matrix_x")->value(), 3);
        QCOMPARE(slider("matrix_y")->value(), 3);
        QCOMPARE(caption("label11"), QStringLiteral("Ширина матрицы (3)"));
        QCOMPARE(grid()->cells().columnCount(), 3);
        QCOMPARE(grid()->cells().rowCount(), 3);
        QVERIFY(!slider("matrix_x")->isEnabled() && !slider("matrix_y")->isEnabled());

        for (int i = 0; i < 3; ++i)
            QTest::keyClick(key("encode_key"), Qt::Key_Backspace);
        QVERIFY(slider("matrix_x")->isEnabled() && slider("matrix_y")->isEnabled());
        QCOMPARE(slider("matrix_x")->value(), 1); // the key's length at the last release with text
    }

    // The key typed last sets the table; erased, it hands the table back to the key that stands.
    void theKeyThatStandsHoldsTheTable() {
        typeKey("encode_key", QStringLiteral("abcd"));
        typeKey("decode_key", QStringLiteral("x"));
        QCOMPARE(grid()->cells().columnCount(), 1);
        QTest::keyClick(key("decode_key"), Qt::Key_Backspace);
        QVERIFY(!slider("matrix_x")->isEnabled() && !slider("matrix_y")->isEnabled());
        QCOMPARE(slider("matrix_x")->value(), 4);
        QCOMPARE(grid()->cells().columnCount(), 4);
        QCOMPARE(grid()->cells().rowCount(), 4);
    }

    // Undo and redo by keyboard are edits of the key like any other: the size lock follows them.
    void undoAndRedoOfAKeyKeepTheSizeLock() {
        typeKey("decode_key", QStringLiteral("abc"));
        QTest::keySequence(key("decode_key"), QKeySequence::Undo);
        QCOMPARE(key("decode_key")->text(), QString());
        QVERIFY(slider("matrix_x")->isEnabled() && slider("matrix_y")->isEnabled());
        slider("matrix_x")->setValue(6);
        QTest::keySequence(key("decode_key"), QKeySequence::Redo);
        QCOMPARE(key("decode_key")->text(), QStringLiteral("abc"));
        QVERIFY(!slider("matrix_x")->isEnabled() && !slider("matrix_y")->isEnabled());
        QCOMPARE(grid()->cells().columnCount(), 3);
    }

    // Tab and Shift+Tab walk the whole tab order and wrap around, at rest and during a run,
    // when the size sliders and the key fields are locked and are skipped.
    void tabWalksTheWholeOrder_data() {
        QTest::addColumn<bool>("duringRun");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("expected");
        const QStringList order = {"matrix_x",
                                   "matrix_y",
                                   "Setka",
                                   "Practice_button",
                                   "Button1",
                                   "Button2",
                                   "Button3",
                                   "Shifr_str",
                                   "Normal_str",
                                   "encode_key",
                                   "decode_key",
                                   "Animation_speed_value",
                                   "Image_author_copyright"};
        const QStringList locked = {"matrix_x", "matrix_y", "encode_key", "decode_key"};
        for (const bool duringRun : {false, true}) {
            QStringList live = order;
            if (duringRun)
                for (const QString &name : locked)
                    live.removeOne(name);
            for (int i = 0; i < live.size(); ++i) {
                const QString next = live[(i + 1) % live.size()];
                const QString previous = live[(i + live.size() - 1) % live.size()];
                const char *when = duringRun ? "during a run" : "at rest";
                QTest::addRow("%s, Tab from %s", when, qPrintable(live[i]))
                    << duringRun << live[i] << false << next;
                QTest::addRow("%s, Shift+Tab from %s", when, qPrintable(live[i]))
                    << duringRun << live[i] << true << previous;
            }
        }
    }
    void tabWalksTheWholeOrder() {
        QFETCH(bool, duringRun);
        QFETCH(QString, start);
        QFETCH(bool, backwards);
        QFETCH(QString, expected);
        PauseRecorder recorder(form->player());
        QString reached;
        const auto press = [&] {
            QWidget *from = get<QWidget>(start.toLatin1());
            from->setFocus();
            QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
            reached = QApplication::focusWidget()->objectName();
        };
        if (duringRun) {
            field("Normal_str")->setText(QStringLiteral("ABCDEFGH"));
            recorder.onPause = [&](int) {
                if (recorder.pauses.size() == 3)
                    press();
            };
            button("Button1")->click();
            finishRun(form->player());
        } else {
            press();
        }
        QCOMPARE(reached, expected);
    }

    // With the 11 × 11 table of a keyed run larger than the grid, the view keeps the cell or the
    // line in work in sight, and a highlighted line never swings the view along itself.
    void viewFollowsTheWorkWithTheLeastMovement() {
        PauseRecorder recorder(form->player());
        typeKey("encode_key", QStringLiteral("9876543210"));
        field("Normal_str")->setText(QString(100, QChar(0x0436)));
        QScrollBar *horizontal = grid()->horizontalScrollBar();
        QScrollBar *vertical = grid()->verticalScrollBar();
        int lastHorizontal = 0, lastVertical = 0, highlights = 0;
        recorder.onPause = [&](int milliseconds) {
            const QRect view = grid()->viewport()->rect();
            const QModelIndexList cells = grid()->selectionModel()->selectedIndexes();
            if (milliseconds == Units::kCell * form->player().pauseUnit()) {
                QCOMPARE(cells.size(), 1);
                QVERIFY(view.contains(grid()->visualRect(cells.front())));
            } else if (milliseconds == Units::kHighlight * form->player().pauseUnit()) {
                ++highlights;
                const bool row = cells.front().row() == cells.back().row();
                // Across the line the view shows it whole; along it the view stays.
                const QRect line = grid()->visualRect(cells.front());
                if (row) {
                    QVERIFY(line.top() >= 0 && line.bottom() <= view.bottom());
                    QCOMPARE(horizontal->value(), lastHorizontal);
                } else {
                    QVERIFY(line.left() >= 0 && line.right() <= view.right());
                    QCOMPARE(vertical->value(), lastVertical);
                }
            }
            lastHorizontal = horizontal->value();
            lastVertical = vertical->value();
        };
        button("Button1")->click();
        finishRun(form->player());
        QVERIFY(horizontal->maximum() > 0 && vertical->maximum() > 0);
        QCOMPARE(highlights, 20);
    }

    // A focused button is pressed by Space, Enter and the keypad's Enter.
    void focusedButtonIsPressedByItsKeys_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
        QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void focusedButtonIsPressedByItsKeys() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        PauseRecorder recorder(form->player());
        field("Normal_str")->setText(QStringLiteral("ABCDEF"));
        slider("matrix_x")->setValue(3);
        slider("matrix_y")->setValue(2);
        button("Button1")->setFocus();
        QTest::keyClick(button("Button1"), key, modifiers);
        finishRun(form->player());
        QCOMPARE(field("Shifr_str")->text(), QStringLiteral("ADBECF"));
    }

    // A user's move of a slider notifies also when the position stays: pressing and releasing
    // the thumb in place, or a key at the end of the range, sets the grid back to W × H after
    // a keyed run gave it a key column and a key row.
    void userMovesNotifyAlsoWithoutAChange() {
        PauseRecorder recorder(form->player());
        typeKey("encode_key", QStringLiteral("0123456789"));
        field("Normal_str")->setText(QStringLiteral("x"));
        button("Button1")->click();
        finishRun(form->player());
        QCOMPARE(grid()->cells().columnCount(), 11);
        key("encode_key")->selectAll();
        QTest::keyClick(key("encode_key"), Qt::Key_Delete); // unlocks the sliders at 10
        QCOMPARE(grid()->cells().rowCount(), 11);

        QTest::keyClick(slider("matrix_x"), Qt::Key_End);
        QCOMPARE(slider("matrix_x")->value(), 10);
        QCOMPARE(grid()->cells().columnCount(), 10);

        QStyleOptionSlider option;
        option.initFrom(slider("matrix_y"));
        option.orientation = Qt::Horizontal;
        option.minimum = 1;
        option.maximum = 10;
        option.sliderPosition = option.sliderValue = 10;
        const QPoint thumb = slider("matrix_y")
                                 ->style()
                                 ->subControlRect(QStyle::CC_Slider, &option,
                                                  QStyle::SC_SliderHandle, slider("matrix_y"))
                                 .center();
        QTest::mouseClick(slider("matrix_y"), Qt::LeftButton, {}, thumb);
        QCOMPARE(slider("matrix_y")->value(), 10);
        QCOMPARE(grid()->cells().rowCount(), 10);
    }

    void counterCountsCodeUnitsWithCrLfBreaks() {
        field("Normal_str")->setFocus();
        QTest::keyClicks(field("Normal_str"), QStringLiteral("ab cd"));
        QTest::keyClick(field("Normal_str"), Qt::Key_Return);
        QTest::keyClicks(field("Normal_str"), QStringLiteral("e"));
        QCOMPARE(caption("Label5"), QStringLiteral("введено 8"));
    }

    void refusedCommandsChangeNothing_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty source") << ""
                                      << "ab"
                                      << "Исходный текст пуст!\nВведите исходный текст";
        QTest::newRow("key longer than the table")
            << "ABCDEF"
            << "abcd"
            << "Ключ длиннее стороны матрицы!\nКлюч должен быть не длиннее ширины и высоты "
               "матрицы";
    }
    void refusedCommandsChangeNothing() {
        QFETCH(QString, source);
        QFETCH(QString, key);
        QFETCH(QString, message);
        PauseRecorder recorder(form->player());
        this->key("encode_key")->setText(key); // locks the sizes to the key's length
        slider("matrix_x")->setValue(3);       // which the program may still change
        slider("matrix_y")->setValue(3);
        field("Normal_str")->setText(source);
        field("Shifr_str")->setText(QStringLiteral("old"));
        MessageCatcher catcher;
        button("Button1")->click();
        finishRun(form->player());
        QTRY_COMPARE(catcher.text, message);
        QCOMPARE(catcher.icon, QMessageBox::Critical);
        QCOMPARE(field("Shifr_str")->text(), QStringLiteral("old"));
        QCOMPARE(grid()->cells().columnCount(), 3);
        QVERIFY(!form->player().isRunning());
        QVERIFY(recorder.pauses.isEmpty());

        // The next run without a key gets no key column.
        this->key("encode_key")->clear();
        field("Normal_str")->setText(QStringLiteral("ABCDEFGHI"));
        button("Button1")->click();
        finishRun(form->player());
        QCOMPARE(field("Shifr_str")->text(), QStringLiteral("ADGBEHCFI"));
        QCOMPARE(grid()->cells().columnCount(), 3);
    }

    void encryptsThroughTheWindow() {
        PauseRecorder recorder(form->player());
        typeKey("encode_key", QStringLiteral("cab"));
        field("Normal_str")->setText(QStringLiteral("ABC DEFGHI"));
        button("Button1")->click();
        finishRun(form->player());
        QCOMPARE(field("Shifr_str")->text(), QStringLiteral("EHBFICDGA"));
        QCOMPARE(grid()->cells().columnCount(), 4);
        QCOMPARE(grid()->cells().rowCount(), 4);
        QCOMPARE(field("Normal_str")->text(), QStringLiteral("ABC DEFGHI"));

        // With the key gone but the sliders untouched the grid keeps its key column and row.
        key("encode_key")->clear();
        button("Button1")->click();
        finishRun(form->player());
        QCOMPARE(field("Shifr_str")->text(), QStringLiteral("ADGBEHCFI"));
        QCOMPARE(grid()->cells().columnCount(), 4);
    }

    void runReadsItsInputsOnceAndLocksTheirControls() {
        PauseRecorder recorder(form->player());
        typeKey("encode_key", QStringLiteral("ba"));
        const QString source = QStringLiteral("ПЕРЕСТАНОВКА");
        field("Normal_str")->setText(source);
        QStringList locked, live;
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() != 3)
                return;
            for (const char *name : {"matrix_x", "matrix_y", "encode_key", "decode_key"})
                if (!get<QWidget>(name)->isEnabled())
                    locked << name;
            for (const char *name : {"Animation_speed_value", "Normal_str", "Shifr_str", "Button3"})
                if (get<QWidget>(name)->isEnabled())
                    live << name;
            // Edits during the run reach the fields but not the run.
            field("Normal_str")->setText(QStringLiteral("другой текст"));
            key("encode_key")->setText(QStringLiteral("xy"));
            slider("matrix_x")->setValue(5);
        };
        form->seedPadding(3);
        button("Button1")->click();
        finishRun(form->player());
        QCOMPARE(locked.size(), 4);
        QCOMPARE(live.size(), 4);
        Padding padding(3);
        QCOMPARE(field("Shifr_str")->text(),
                 closedFormEncryption(source, 2, QStringLiteral("ba"), padding));
        // The sliders were locked by the key before the run and stay so; the key fields are back.
        QVERIFY(!slider("matrix_x")->isEnabled());
        QVERIFY(key("encode_key")->isEnabled() && key("decode_key")->isEnabled());
    }

    // Pausing and resuming a run changes nothing but its duration: the same output, the same
    // pauses, and never a second run.
    void pauseAndResumeKeepTheRunAsItWas() {
        PauseRecorder recorder(form->player());
        typeKey("encode_key", QStringLiteral("cab"));
        field("Normal_str")->setText(QStringLiteral("ПЕРЕСТАНОВКА СТОЛБЦОВ"));
        form->seedPadding(9);
        button("Button1")->click();
        finishRun(form->player());
        const QString output = field("Shifr_str")->text();
        const QVector<int> pauses = recorder.pauses;

        recorder.pauses.clear();
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() == 5 || recorder.pauses.size() == 40)
                later([&] {
                    button("Button1")->click();                 // pause
                    later([&] { button("Button1")->click(); }); // resume, while paused
                });
        };
        form->seedPadding(9);
        button("Button1")->click();
        finishRun(form->player());
        QCOMPARE(field("Shifr_str")->text(), output);
        QCOMPARE(recorder.pauses, pauses);
    }

    // The captions and the title follow the run, its blocks and its pause, and are as before
    // once it ends; a speed change while paused sets the pause that follows the resume.
    void captionsAndTitleFollowTheRun_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("name");
        QTest::newRow("encryption") << "Button1"
                                    << "Button2"
                                    << "шифрование";
        QTest::newRow("decryption") << "Button2"
                                    << "Button1"
                                    << "расшифрование";
    }
    void captionsAndTitleFollowTheRun() {
        QFETCH(QString, command);
        QFETCH(QString, other);
        QFETCH(QString, name);
        PauseRecorder recorder(form->player());
        field("Normal_str")->setText(QStringLiteral("ABCDEFGHIJ"));
        field("Shifr_str")->setText(QStringLiteral("ABCDEFGHIJ"));
        slider("matrix_x")->setValue(2);
        slider("matrix_y")->setValue(2);
        QPushButton *running = button(command.toLatin1());
        QStringList seen;
        const auto look = [&] {
            seen << running->text() + QStringLiteral(" | ") + button(other.toLatin1())->text() +
                        QStringLiteral(" | ") + form->windowTitle();
        };
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() == 10) { // the second block's second cell
                look();
                later([&] {
                    running->click();
                    look();
                    later([&] {
                        slider("Animation_speed_value")->setValue(60);
                        running->click();
                        look();
                    });
                });
            }
        };
        running->click();
        finishRun(form->player());
        look();
        const QString title = QStringLiteral("Тарвелин — ") + name;
        QCOMPARE(seen, (QStringList{"Пауза | Стоп | " + title + ", блок 2 из 3",
                                    "Продолжить | Стоп | " + title + ", блок 2 из 3, пауза",
                                    "Пауза | Стоп | " + title + ", блок 2 из 3",
                                    running->objectName() == "Button1"
                                        ? "Шифровать | Расшифровать | Тарвелин"
                                        : "Расшифровать | Шифровать | Тарвелин"}));
        QCOMPARE(recorder.pauses.mid(9, 3), (QVector<int>{24, 4, 4}));
    }

    // A stopped run ends at once and leaves the window at rest: the output keeps what was
    // written, a prefix of the whole; the grid is empty; the controls are back; the source is
    // untouched.
    void stopEndsTheRunCleanly_data() {
        QTest::addColumn<int>("at"); // the pause after which the user acts
        QTest::addColumn<QString>("how");
        // Key "cab" on 3 × 3: pauses 1-9 fill, 10-21 moves, 22-30 read-out; block 2 from 31.
        QTest::newRow("in the fill") << 4 << "Стоп";
        QTest::newRow("at a line move") << 11 << "Стоп";
        QTest::newRow("in the read-out") << 25 << "Стоп";
        QTest::newRow("between blocks") << 30 << "Стоп";
        QTest::newRow("while paused") << 12 << "pause, then Стоп";
        QTest::newRow("Esc in a text field") << 14 << "Esc Normal_str";
        QTest::newRow("Esc in the grid") << 14 << "Esc Setka";
        QTest::newRow("Esc on a button") << 14 << "Esc Button3";
        QTest::newRow("Esc on the speed slider") << 14 << "Esc Animation_speed_value";
        QTest::newRow("Esc while paused") << 14 << "pause, then Esc Shifr_str";
    }
    void stopEndsTheRunCleanly() {
        QFETCH(int, at);
        QFETCH(QString, how);
        PauseRecorder recorder(form->player());
        typeKey("encode_key", QStringLiteral("cab"));
        const QString source = QStringLiteral("ПЕРЕСТАНОВКА СТОЛБЦОВ");
        field("Normal_str")->setText(source);
        form->seedPadding(4);
        button("Button1")->click();
        finishRun(form->player());
        const QString whole = field("Shifr_str")->text();
        QCOMPARE(whole.size(), 27);

        const auto stop = [&] {
            if (how.contains(QLatin1String("Esc"))) {
                QWidget *where = get<QWidget>(how.section(QLatin1Char(' '), -1).toLatin1());
                where->setFocus();
                QTest::keyClick(where, Qt::Key_Escape);
            } else {
                button("Button2")->click();
            }
        };
        recorder.pauses.clear();
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() != at)
                return;
            if (how.startsWith(QLatin1String("pause")))
                later([&] {
                    button("Button1")->click();
                    later(stop);
                });
            else
                later(stop);
        };
        form->seedPadding(4);
        button("Button1")->click();
        finishRun(form->player());

        QCOMPARE(recorder.pauses.size(), at);
        const QString kept = field("Shifr_str")->text();
        QCOMPARE(kept, whole.left(kept.size()));
        if (at == 30)
            QCOMPARE(kept, whole.left(9));
        QVERIFY(RunBoard::isEmpty(*grid()));
        QVERIFY(!form->player().isRunning());
        QVERIFY(!form->player().isRunning());
        QVERIFY(!slider("matrix_x")->isEnabled()); // locked by the key, as before the run
        QVERIFY(key("encode_key")->isEnabled() && key("decode_key")->isEnabled());
        QCOMPARE(field("Normal_str")->text(), source);
        QCOMPARE(button("Button1")->text(), QStringLiteral("Шифровать"));
        QCOMPARE(button("Button2")->text(), QStringLiteral("Расшифровать"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвелин"));

        // At rest Esc does nothing, and the next run, started later than a double click would
        // come, is whole.
        QTest::keyClick(field("Normal_str"), Qt::Key_Escape);
        recorder.onPause = nullptr;
        form->seedPadding(4);
        const int interval = QApplication::doubleClickInterval();
        QApplication::styleHints()->setMouseDoubleClickInterval(0);
        const auto restore = qScopeGuard(
            [interval] { QApplication::styleHints()->setMouseDoubleClickInterval(interval); });
        button("Button1")->click();
        finishRun(form->player());
        QCOMPARE(field("Shifr_str")->text(), whole);
    }

    // A click that comes as the second of a double click on «Стоп» starts nothing, on either
    // cipher button; one that comes later starts its command.
    void clickRightAfterAStopStartsNothing_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("withinDoubleClick");
        for (const char *name : {"Button1", "Button2"}) {
            QTest::addRow("%s, at once", name) << name << true;
            QTest::addRow("%s, later", name) << name << false;
        }
    }
    void clickRightAfterAStopStartsNothing() {
        QFETCH(QString, clicked);
        QFETCH(bool, withinDoubleClick);
        PauseRecorder recorder(form->player());
        const QString source = QStringLiteral("ИСХОДНЫЙТЕКСТ");
        field("Normal_str")->setText(source);
        field("Shifr_str")->setText(QStringLiteral("ABCDEFGH"));
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() == 70)               // in the read-out
                later([&] { button("Button2")->click(); }); // «Стоп»
        };
        button("Button1")->click();
        finishRun(form->player());
        const QString kept = field("Shifr_str")->text();
        recorder.onPause = nullptr;

        const int interval = QApplication::doubleClickInterval();
        QApplication::styleHints()->setMouseDoubleClickInterval(withinDoubleClick ? 60000 : 0);
        const auto restore = qScopeGuard(
            [interval] { QApplication::styleHints()->setMouseDoubleClickInterval(interval); });
        button(clicked.toLatin1())->click();
        QCOMPARE(form->player().isRunning() || form->player().isReviewing(), !withinDoubleClick);
        finishRun(form->player());
        if (withinDoubleClick) {
            QCOMPARE(field("Normal_str")->text(), source);
            QCOMPARE(field("Shifr_str")->text(), kept);
        }
    }

    // What a run writes into a field is one step of the field's history: undo, by keys or by
    // the context menu's action, brings back what the field held, redo the run's output, and
    // the other field keeps its own history. So after a stopped run.
    void undoTakesAWholeRunBack_data() {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("finished") << false;
        QTest::newRow("stopped") << true;
    }
    void undoTakesAWholeRunBack() {
        QFETCH(bool, stopped);
        PauseRecorder recorder(form->player());
        field("Normal_str")->setFocus();
        QTest::keyClicks(field("Normal_str"), QStringLiteral("ABCDEFGHIJ"));
        CodeUnitEdit *output = field("Shifr_str");
        output->setFocus();
        QTest::keyClicks(output, QStringLiteral("old"));
        if (stopped)
            recorder.onPause = [&](int) {
                if (recorder.pauses.size() == 70)
                    later([&] { QTest::keyClick(output, Qt::Key_Escape); });
            };
        button("Button1")->click();
        finishRun(form->player());
        const QString written = output->text();
        QVERIFY(written != QStringLiteral("old") && !written.isEmpty());

        QTest::keySequence(output, QKeySequence::Undo);
        QCOMPARE(output->text(), QStringLiteral("old"));
        QTest::keySequence(output, QKeySequence::Redo);
        QCOMPARE(output->text(), written);
        QTest::keySequence(field("Normal_str"), QKeySequence::Undo);
        QCOMPARE(field("Normal_str")->text(), QString());
    }

    // An emptied grid highlights nothing, also once its size changes: after a stop in the middle
    // of a line's highlight, and once a finished run is forgotten because an input changed.
    void anEmptiedGridHighlightsNothing_data() {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("stopped during a highlight") << true;
        QTest::newRow("finished, then forgotten") << false;
    }
    void anEmptiedGridHighlightsNothing() {
        QFETCH(bool, stopped);
        PauseRecorder recorder(form->player());
        typeKey("encode_key", QStringLiteral("cab"));
        field("Normal_str")->setText(QStringLiteral("ABCDEFGHI"));
        recorder.onPause = [&](int) {
            if (stopped && recorder.pauses.size() == 9) // the first highlight comes next
                later([&] {
                    QCOMPARE(grid()->selectionModel()->selectedIndexes().size(), 4);
                    button("Button2")->click();
                });
        };
        button("Button1")->click();
        finishRun(form->player());
        if (!stopped) {
            field("Normal_str")->setFocus();
            QTest::keyClick(field("Normal_str"), Qt::Key_J);
        }
        QVERIFY(grid()->selectionModel()->selectedIndexes().isEmpty());
        key("encode_key")->clear();
        slider("matrix_x")->setValue(2);
        QVERIFY(grid()->selectionModel()->selectedIndexes().isEmpty());
    }

    void speedChangeTakesEffectAtTheNextPause() {
        PauseRecorder recorder(form->player());
        field("Normal_str")->setText(QStringLiteral("ABCDEF"));
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() == 3)
                QTimer::singleShot(0, slider("Animation_speed_value"),
                                   [this] { slider("Animation_speed_value")->setValue(60); });
        };
        button("Button1")->click();
        finishRun(form->player());
        QCOMPARE(recorder.pauses.mid(0, 4), (QVector<int>{24, 24, 24, 4}));
        QCOMPARE(recorder.pauses.back(), 4);
    }

    void closingDuringARunEndsTheProgramCleanly_data() {
        QTest::addColumn<bool>("byFrame");
        QTest::addColumn<bool>("paused");
        QTest::newRow("window frame") << true << false;
        QTest::newRow("Выход") << false << false;
        QTest::newRow("window frame, paused") << true << true;
        QTest::newRow("Выход, paused") << false << true;
    }
    void closingDuringARunEndsTheProgramCleanly() {
        QFETCH(bool, byFrame);
        QFETCH(bool, paused);
        PauseRecorder recorder(form->player());
        field("Normal_str")->setText(QStringLiteral("ABCDEFGHIJKLMNOP"));
        typeKey("encode_key", QStringLiteral("dcba"));
        const auto close = [&] {
            if (byFrame) { // the close request that the window's frame sends
                QCloseEvent request;
                QApplication::sendEvent(form->windowHandle(), &request);
            } else {
                button("Button3")->click();
            }
        };
        recorder.onPause = [&](int) {
            if (recorder.pauses.size() != 5)
                return;
            if (paused)
                later([&] {
                    button("Button1")->click();
                    later(close);
                });
            else
                later(close);
        };
        QTimer::singleShot(0, button("Button1"), &QPushButton::click);
        QTimer stuck; // a program that does not end fails here rather than hanging
        stuck.callOnTimeout([] { QApplication::exit(1); });
        stuck.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(recorder.pauses.size(), 5);
        QVERIFY(!form->isVisible());
        QVERIFY(!form->player().isRunning());
        QVERIFY(!form->player().isRunning());
    }

    // A selection over the marks of a cryptogram, made with the keyboard or the mouse, leaves
    // them the code units they stand for.
    void selectingTheCryptogramKeepsItsMarks_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("keyboard") << false;
        QTest::newRow("mouse drag") << true;
    }
    void selectingTheCryptogramKeepsItsMarks() {
        QFETCH(bool, byMouse);
        PauseRecorder recorder(form->player());
        field("Normal_str")->setFocus();
        QTest::keyClicks(field("Normal_str"), QStringLiteral("ab"));
        QTest::keyClick(field("Normal_str"), Qt::Key_Return);
        slider("matrix_x")->setValue(2);
        slider("matrix_y")->setValue(2);
        button("Button1")->click();
        finishRun(form->player());
        CodeUnitEdit *cryptogram = field("Shifr_str");
        QCOMPARE(cryptogram->text(), QStringLiteral("a\rb\n"));

        cryptogram->setFocus();
        if (byMouse) {
            QWidget *view = cryptogram->viewport();
            QTest::mousePress(view, Qt::LeftButton, {}, pointAt(*cryptogram, 0));
            QTest::mouseMove(view, pointAt(*cryptogram, 2));
            QTest::mouseMove(view, pointAt(*cryptogram, 4));
            QTest::mouseRelease(view, Qt::LeftButton, {}, pointAt(*cryptogram, 4));
        } else {
            QTest::keyClick(cryptogram, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(cryptogram, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        }
        cryptogram->copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\rb\n"));
        button("Button2")->click();
        finishRun(form->player());
        QCOMPARE(field("Normal_str")->text(), QStringLiteral("ab\r\n"));
    }

    // The user types, redoes, holds a selection and pastes in the cryptogram field while the run
    // writes it: each edit lands where it was made, the run's output keeps following at the end,
    // and what the field shows and copies is what it keeps.
    void editingTheOutputDuringARunKeepsItExact() {
        PauseRecorder recorder(form->player());
        const QString source = QStringLiteral("ab\r\ncd") + QChar(0xd800) +
                               QStringLiteral("e\r\nfgh\rij\nkl") + QChar(0xdc00) +
                               QStringLiteral("x\r\n\r\n");
        field("Normal_str")->setText(source);
        CodeUnitEdit *cryptogram = field("Shifr_str");
        const QString typed = QStringLiteral("\u2400п\r\nж 2щ w ");
        recorder.onPause = [&](int) {
            switch (recorder.pauses.size()) {
            case 70: // the sixth cell of the read-out is written
                QTest::mouseClick(
                    cryptogram->viewport(), Qt::LeftButton, {},
                    pointAt(*cryptogram, cryptogram->document()->characterCount() - 1));
                typeCharacters(cryptogram, typed.left(2));
                QTest::keyClick(cryptogram, Qt::Key_Return);
                typeCharacters(cryptogram, typed.mid(4));
                QTest::keyClick(cryptogram, Qt::Key_Y, Qt::ControlModifier);
                QTest::keyClick(cryptogram, Qt::Key_Y, Qt::ControlModifier);
                break;
            case 80: // a selection held while the run writes on
                cryptogram->selectAll();
                break;
            case 100:
                QApplication::clipboard()->setText(QStringLiteral("<>"));
                cryptogram->moveCursor(QTextCursor::Start);
                cryptogram->paste();
                break;
            }
        };
        form->seedPadding(5);
        button("Button1")->click();
        finishRun(form->player());
        Padding padding(5);
        const QString output = closedFormEncryption(source, 8, QString(), padding);
        const QString edited = QStringLiteral("<>") + output.left(6) + typed + output.mid(6);
        QCOMPARE(cryptogram->text(), edited);
        QCOMPARE(copiedWhole(cryptogram), edited);

        button("Button2")->click();
        finishRun(form->player());
        QCOMPARE(copiedWhole(field("Normal_str")), field("Normal_str")->text());
        QVERIFY(field("Normal_str")->text().contains(QChar(0xd800)));
    }

    void textComesBackThroughTheFields() {
        PauseRecorder recorder(form->player());
        const QString text = QStringLiteral("Съешь же ещё этих\r\nмягких булок");
        field("Normal_str")->setText(text);
        key("encode_key")->setFocus();
        QTest::keyClicks(key("encode_key"), QStringLiteral("key"));
        button("Button1")->click();
        finishRun(form->player());
        key("decode_key")->setFocus();
        QTest::keyClicks(key("decode_key"), QStringLiteral("key"));
        button("Button2")->click();
        finishRun(form->player());
        checkRoundTrip(text, field("Normal_str")->text(), 9);
        QCOMPARE(grid()->cells().columnCount(), 4);
        QVERIFY(!form->player().isRunning());
    }

    // A cryptogram pasted from elsewhere keeps its line feeds and decrypts as the text mode
    // decrypts it.
    void pastedCryptogramKeepsItsLineFeeds() {
        PauseRecorder recorder(form->player());
        Padding padding(7);
        const QString cryptogram = Script(Command::Encrypt, QStringLiteral("Привет\nмир"), 4, 4,
                                          QStringLiteral("ключ"), padding)
                                       .result();
        QApplication::clipboard()->setText(cryptogram);
        field("Shifr_str")->setFocus();
        QTest::keySequence(field("Shifr_str"), QKeySequence::Paste);
        QCOMPARE(field("Shifr_str")->text(), cryptogram);
        key("decode_key")->setText(QStringLiteral("ключ"));
        button("Button2")->click();
        finishRun(form->player());
        QCOMPARE(field("Normal_str")->text(), QStringLiteral("Привет\nмиртпдлух"));
    }

    // A key that changes the table says so on the narration line, and so does a paste that the
    // length limit cuts short; the hint comes back once another input changes.
    void messagesLastUntilAnInputChanges() {
        typeKey("encode_key", QStringLiteral("abcd"));
        QCOMPARE(caption("Narration"), QStringLiteral("Таблица 4 × 4: её сторона — длина ключа"));
        QApplication::clipboard()->setText(QStringLiteral("абвгдеёжзийклм"));
        key("decode_key")->setFocus();
        QTest::keySequence(key("decode_key"), QKeySequence::Paste);
        QCOMPARE(
            caption("Narration"),
            QStringLiteral("Ключ — не длиннее 10 знаков: вставлено 10 из 14, таблица 10 × 10"));
        field("Normal_str")->setText(QStringLiteral("x"));
        QCOMPARE(caption("Narration"), Narration::hint());
    }

    void emptyCryptogramIsRefused() {
        PauseRecorder recorder(form->player());
        field("Normal_str")->setText(QStringLiteral("keep"));
        key("decode_key")->setText(QStringLiteral("ab"));
        QCOMPARE(grid()->cells().columnCount(), 2); // the key's length
        MessageCatcher catcher;
        button("Button2")->click();
        QTRY_COMPARE(catcher.text,
                     QStringLiteral("Зашифрованный текст пустой!\nВведите зашифрованный текст"));
        QCOMPARE(field("Normal_str")->text(), QStringLiteral("keep"));
        QCOMPARE(grid()->cells().columnCount(), 2);
        QVERIFY(!form->player().isRunning());
        QVERIFY(recorder.pauses.isEmpty());
    }
    // With no public home, the banner opens the README shipped with the program: a page on this
    // machine, so it opens offline. The suite's folder has none beside it, so it is the one that
    // an installation keeps under share/.
    void creditBannerOpensTheMakersPage() {
        if (hasPublicHome())
            QSKIP("built with a public home page");
        UrlRecorder urls;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
        QTest::mouseClick(get<QLabel>("Image_author_copyright"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        const QDir programDir(QCoreApplication::applicationDirPath());
        QCOMPARE(urls.opened, QList<QUrl>{QUrl::fromLocalFile(QDir::cleanPath(
                                  programDir.absoluteFilePath("../share/tarvelin/README.html")))});
        // Without a home page of its own, the hint says what the click does.
        QCOMPARE(get<QLabel>("Image_author_copyright")->toolTip(),
                 QStringLiteral("Открыть описание программы"));
    }

    // The help page of the interface's language beside the program is taken first (Windows, the
    // build tree), then the one of an installation; with neither, the installation's place. The
    // other language's page, put everywhere, is never taken.
    void shippedReadmeIsFoundBesideOrInstalled_data() {
        QTest::addColumn<Language::Choice>("language");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("expected");
        const auto ru = Language::Choice::Russian;
        const auto en = Language::Choice::English;
        QTest::newRow("beside the program") << ru << true << false << "bin/README.html";
        QTest::newRow("beside wins") << ru << true << true << "bin/README.html";
        QTest::newRow("installed") << ru << false << true << "share/tarvelin/README.html";
        QTest::newRow("neither") << ru << false << false << "share/tarvelin/README.html";
        QTest::newRow("English beside") << en << true << true << "bin/README.en.html";
        QTest::newRow("English installed")
            << en << false << true << "share/tarvelin/README.en.html";
        QTest::newRow("English, neither")
            << en << false << false << "share/tarvelin/README.en.html";
    }
    void shippedReadmeIsFoundBesideOrInstalled() {
        QFETCH(Language::Choice, language);
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, expected);
        const QString page =
            language == Language::Choice::English ? "README.en.html" : "README.html";
        const QString other =
            language == Language::Choice::English ? "README.html" : "README.en.html";
        QTemporaryDir root;
        const QDir dir(root.path());
        QVERIFY(dir.mkpath("bin") && dir.mkpath("share/tarvelin"));
        const QList<std::pair<bool, QString>> pages = {{beside, "bin/" + page},
                                                       {installed, "share/tarvelin/" + page},
                                                       {true, "bin/" + other},
                                                       {true, "share/tarvelin/" + other}};
        for (const auto &[wanted, path] : pages) {
            QFile file(dir.absoluteFilePath(path));
            QVERIFY(!wanted || file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(shippedReadme(dir.absoluteFilePath("bin"), language),
                 QUrl::fromLocalFile(dir.absoluteFilePath(expected)));
    }

    // A caption's last glyph stays at least 2 pixels clear of the field it names.
    void captionsKeepClearOfTheirFields_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        QTest::newRow("key of the cryptogram") << "Label7"
                                               << "decode_key";
        QTest::newRow("cryptogram") << "Label6"
                                    << "Shifr_str";
        QTest::newRow("source") << "Label4"
                                << "Normal_str";
        QTest::newRow("key") << "label_key"
                             << "encode_key";
    }
    void captionsKeepClearOfTheirFields() {
        QFETCH(QString, label);
        QFETCH(QString, field);
        QLabel *caption = get<QLabel>(label.toLatin1());
        const QImage image = caption->grab().toImage();
        const QColor background = form->palette().color(QPalette::Window);
        int inkRight = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qAbs(image.pixelColor(x, y).lightness() - background.lightness()) > 40)
                    inkRight = x;
        QVERIFY(inkRight >= 0);
        const int lastInk = caption->x() + inkRight * caption->width() / image.width();
        QVERIFY2(get<QWidget>(field.toLatin1())->x() - lastInk - 1 >= 2,
                 qPrintable(QStringLiteral("last glyph at x = %1").arg(lastInk)));
    }

    // Every sentence the program can say shows whole on the narration line at the window's size.
    void everySentenceFitsTheNarrationLine_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("Russian") << false;
        QTest::newRow("English") << true;
    }
    void everySentenceFitsTheNarrationLine() {
        QFETCH(bool, english);
        Language::install(english ? Language::Choice::English : Language::Choice::Russian);
        const auto russian = qScopeGuard([] { Language::install(Language::Choice::Russian); });
        QLabel *line = get<QLabel>("Narration");
        const QFontMetrics metrics(line->font());
        const QRect room = line->contentsRect();
        const QStringList sentences = everySentence();
        for (const QString &sentence : sentences) {
            const QRect needed =
                metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, sentence);
            QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                     qPrintable(QStringLiteral("%1 × %2: %3")
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(sentence)));
        }
    }

    void screenReadersGetCaptionsAndCellTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("width") << "matrix_x"
                               << "Ширина матрицы";
        QTest::newRow("height") << "matrix_y"
                                << "Высота матрицы";
        QTest::newRow("speed") << "Animation_speed_value"
                               << "Скорость анимации";
        QTest::newRow("source") << "Normal_str"
                                << "Исходный текст";
        QTest::newRow("key") << "encode_key"
                             << "Ключ";
        QTest::newRow("cryptogram") << "Shifr_str"
                                    << "Зашифрованный текст (криптограмма)";
        QTest::newRow("key of the cryptogram") << "decode_key"
                                               << "Ключ криптограммы";
        QTest::newRow("encrypt") << "Button1"
                                 << "Шифровать";
        QTest::newRow("credit") << "Image_author_copyright"
                                << "Открыть описание программы";
    }
    void screenReadersGetCaptionsAndCellTexts() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QAccessibleInterface *control =
            QAccessible::queryAccessibleInterface(get<QWidget>(name.toLatin1()));
        QVERIFY(control);
        QCOMPARE(control->text(QAccessible::Name), spoken);

        grid()->cells().setCell(2, 1, QStringLiteral("ж"));
        QAccessibleTableInterface *table =
            QAccessible::queryAccessibleInterface(grid())->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("ж"));
    }

    void controlsFollowTheirAnchors_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("grown");
        // The window grows by 100 × 50 from 523 × 628.
        QTest::newRow("grid stretches both ways") << "Setka" << QRect(32, 204, 565, 313);
        QTest::newRow("source widens") << "Normal_str" << QRect(128, 126, 469, 43);
        QTest::newRow("banner follows the right edge")
            << "Image_author_copyright" << QRect(360, 8, 251, 20);
        QTest::newRow("cryptogram widens, follows the bottom")
            << "Shifr_str" << QRect(151, 552, 446, 47);
        QTest::newRow("button follows the bottom") << "Button3" << QRect(347, 641, 150, 25);
        QTest::newRow("narration widens, follows the bottom")
            << "Narration" << QRect(32, 520, 483, 24);
        QTest::newRow("practice button follows the bottom right")
            << "Practice_button" << QRect(517, 520, 24, 22);
        QTest::newRow("step button follows the bottom right")
            << "Step_forward" << QRect(571, 520, 26, 22);
        QTest::newRow("slider stays") << "matrix_x" << QRect(24, 88, 150, 25);
    }
    void controlsFollowTheirAnchors() {
        QFETCH(QString, name);
        QFETCH(QRect, grown);
        form->resize(623, 678);
        QCOMPARE(get<QWidget>(name.toLatin1())->geometry(), grown);
        QVERIFY(form->minimumWidth() > 500 && form->minimumHeight() > 450);
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
