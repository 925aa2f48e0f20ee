// Practice in the window: a run asks before the steps a learner can work out, answered with the
// mouse or the keyboard, and ends as it would without practice, with the learner's score.
#include "PauseRecorder.h"
#include "WindowFixture.h"

#include "cipher/Narration.h"
#include "window/Practice.h"

#include <QAction>
#include <QToolButton>

namespace {

enum class Answer { RightByMouse, RightByKeyboard, WrongThenRight, WrongThenStepForward };

} // namespace

class PracticeTest : public QObject, WindowFixture {
    Q_OBJECT

    QAction *practice() const { return form->findChild<QAction *>(QStringLiteral("Practice")); }

    void setUp(bool encrypt, bool keyed) {
        const char *input = encrypt ? "Normal_str" : "Shifr_str";
        if (keyed) {
            key(encrypt ? "encode_key" : "decode_key")->setText(QStringLiteral("ГБВА"));
            field(input)->setText(QStringLiteral("шифрперестановки"));
        } else {
            slider("matrix_x")->setValue(4);
            slider("matrix_y")->setValue(3);
            field(input)->setText(QStringLiteral("столбцы и строки таблицы"));
        }
    }

    // Runs the command to its end and gives its output and every step's sentence.
    QStringList run(bool encrypt) {
        QStringList told;
        const auto record = connect(&player(), &Player::stepShown, this, [&](const Step &step) {
            told << Narration::describe(*player().script(), step);
        });
        form->seedPadding(5);
        button(encrypt ? "Button1" : "Button2")->click();
        finishRun(player());
        disconnect(record);
        return told << field(encrypt ? "Shifr_str" : "Normal_str")->text();
    }

    QPoint at(const QModelIndex &cell) const { return grid()->visualRect(cell).center(); }
    void click(const QPoint &cell) {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          at(grid()->model()->index(cell.y(), cell.x())));
    }
    // Walks the cursor to `cell` with the arrow keys, and answers with Enter.
    void type(const QPoint &cell) {
        QVERIFY(grid()->hasFocus());
        for (QModelIndex current = grid()->currentIndex();
             current.column() != cell.x() || current.row() != cell.y();
             current = grid()->currentIndex()) {
            const int key = current.column() < cell.x()   ? Qt::Key_Right
                            : current.column() > cell.x() ? Qt::Key_Left
                            : current.row() < cell.y()    ? Qt::Key_Down
                                                          : Qt::Key_Up;
            QTest::keyClick(grid(), Qt::Key(key));
        }
        QTest::keyClick(grid(), Qt::Key_Return);
    }
    // A cell that could answer but does not: the line in the place asked about, or the cell to
    // the right of the answer in the table, or below it in the last column.
    QPoint wrongCell(const Question &question) const {
        const QPoint right = question.answer.value(0);
        if (question.kind == Question::LineMoved)
            return question.line == Line::Rows ? QPoint(right.x(), question.place - 1)
                                               : QPoint(question.place - 1, right.y());
        return right.x() + 1 < player().script()->width() ? QPoint(right.x() + 1, right.y())
                                                          : QPoint(right.x(), right.y() + 1);
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    // Answered in every way, a run ends with the same result as without practice, and without a
    // key with the same steps; the first answers alone count.
    void endsAsWithoutPractice_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<bool>("keyed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("right");
        for (const bool encrypt : {true, false}) {
            for (const bool keyed : {true, false}) {
                const char *name = encrypt ? "encryption" : "decryption";
                const char *how = keyed ? "keyed" : "unkeyed";
                QTest::addRow("%s, %s, right by mouse", name, how)
                    << encrypt << keyed << int(Answer::RightByMouse) << true;
                QTest::addRow("%s, %s, right by keyboard", name, how)
                    << encrypt << keyed << int(Answer::RightByKeyboard) << true;
                QTest::addRow("%s, %s, wrong, then right", name, how)
                    << encrypt << keyed << int(Answer::WrongThenRight) << false;
                QTest::addRow("%s, %s, wrong, then a step forward", name, how)
                    << encrypt << keyed << int(Answer::WrongThenStepForward) << false;
            }
        }
    }
    void endsAsWithoutPractice() {
        QFETCH(bool, encrypt);
        QFETCH(bool, keyed);
        QFETCH(int, answer);
        QFETCH(bool, right);
        PauseRecorder recorder(player());
        setUp(encrypt, keyed);
        const QStringList plain = run(encrypt);

        practice()->setChecked(true);
        int asked = 0;
        connect(&player(), &Player::asked, this, [&](const Question &question) {
            ++asked;
            QVERIFY(form->windowTitle().endsWith(QStringLiteral(", вопрос")));
            QVERIFY(question.text().endsWith(QLatin1Char('?')));
            QCOMPARE(caption("Narration"), question.text());
            const QPoint cell = question.answer.value(0);
            later([=] {
                switch (Answer(answer)) {
                case Answer::RightByMouse:
                    return click(cell);
                case Answer::RightByKeyboard:
                    return type(cell);
                case Answer::WrongThenRight:
                case Answer::WrongThenStepForward:
                    break;
                }
                const QPoint wrong = wrongCell(question);
                click(wrong);
                // Still waiting, with the answer marked and told.
                QVERIFY(player().isAsking());
                QCOMPARE(grid()->answerMark(grid()->model()->index(wrong.y(), wrong.x())),
                         AnswerMark::Wrong);
                QCOMPARE(grid()->answerMark(grid()->model()->index(cell.y(), cell.x())),
                         AnswerMark::Right);
                QCOMPARE(grid()->currentIndex(), grid()->model()->index(cell.y(), cell.x()));
                // What the choice shows, the step's reason and how to go on.
                const QString told = caption("Narration");
                QVERIFY2(told.startsWith(QStringLiteral("Вы ")), qPrintable(told));
                QVERIFY(
                    told.contains(Narration::describe(*player().script(), *player().askedStep())));
                QVERIFY(told.endsWith(QStringLiteral("«Шаг вперёд».")));
                if (Answer(answer) == Answer::WrongThenRight)
                    QTest::keyClick(grid(), Qt::Key_Space); // the cursor is on the answer
                else
                    get<QToolButton>("Step_forward")->click();
            });
        });
        // Keyed, a practised run exchanges lines where a plain one copies them.
        const QStringList practised = run(encrypt);
        if (keyed)
            QCOMPARE(practised.last(), plain.last());
        else
            QCOMPARE(practised, plain);
        QVERIFY(asked > 0);
        const QString score = QStringLiteral("верно %1 из %2").arg(right ? asked : 0).arg(asked);
        QVERIFY2(form->windowTitle().endsWith(QStringLiteral(", ") + score),
                 qPrintable(form->windowTitle()));
        QVERIFY(
            caption("Narration")
                .startsWith(QStringLiteral("Проверка: %1 (%2 %)").arg(score).arg(right ? 100 : 0)));
        // The score lasts until an edit.
        QTest::keyClick(field(encrypt ? "Normal_str" : "Shifr_str"), Qt::Key_A);
        QVERIFY(!form->windowTitle().contains(score));
    }

    // Answered right throughout, a keyed 10 × 10 block asks every line question and the first
    // letter, and after three right answers in a row a letter only at the top of its column. Each
    // question comes with what answers it in view: the key's cell of the line asked for, or the
    // table's corner for a block's first letter. A right answer stays marked for half a second
    // before its step plays.
    void fadesAndShowsTheAnswer_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::newRow("encryption") << true;
        QTest::newRow("decryption") << false;
    }
    void fadesAndShowsTheAnswer() {
        QFETCH(bool, encrypt);
        PauseRecorder recorder(player());
        const QString keyText = QStringLiteral("ключевойда");
        key(encrypt ? "encode_key" : "decode_key")->setText(keyText);
        field(encrypt ? "Normal_str" : "Shifr_str")
            ->setText(QStringLiteral("перестановкастолбцовистрокпоключу").repeated(4).left(100));
        practice()->setChecked(true);
        int asked = 0;
        int lines = 0;
        bool held = false;
        QPoint answered;
        recorder.onPause = [&](int milliseconds) {
            if (milliseconds != Practice::kFlash)
                return;
            held = true;
            QVERIFY(player().isAsking());
            QCOMPARE(grid()->answerMark(grid()->model()->index(answered.y(), answered.x())),
                     AnswerMark::Right);
        };
        connect(&player(), &Player::asked, this, [&](const Question &question) {
            ++asked;
            const QRect view = grid()->viewport()->rect();
            const int side = int(keyText.size());
            QPoint shown(0, 0);
            if (question.kind == Question::LineMoved) {
                ++lines;
                const QPoint first = question.answer.value(0);
                shown = question.line == Line::Columns ? QPoint(first.x(), side)
                                                       : QPoint(side, first.y());
            }
            const bool first = question.kind == Question::FirstLetterWritten ||
                               question.kind == Question::FirstLetterRead;
            if (first || question.kind == Question::LineMoved)
                QVERIFY(view.contains(
                    grid()->visualRect(grid()->model()->index(shown.y(), shown.x())).center()));
            answered = question.answer.value(0);
            later([=] { click(question.answer.value(0)); });
        });
        button(encrypt ? "Button1" : "Button2")->click();
        finishRun(player());
        QVERIFY(held);
        QVERIFY(lines >= 9);
        QVERIFY2(asked <= 40, qPrintable(QString::number(asked)));
        qInfo("%d questions", asked);
    }

    // A wrong answer leaves the cursor on the right line, where the arrows move it one cell; a
    // second wrong choice is told again; a cell that cannot answer is told as such and not
    // counted.
    void wrongAnswerThenKeys() {
        PauseRecorder recorder(player());
        setUp(true, true);
        practice()->setChecked(true);
        button("Button1")->click();
        QTRY_VERIFY(player().isAsking()); // where the first letter goes: (0, 0)
        click(QPoint(4, 0));              // the key's column: no answer
        QVERIFY(caption("Narration").contains(QStringLiteral("не ответ")));
        QVERIFY(!form->windowTitle().contains(QStringLiteral("верно")));
        click(QPoint(2, 1));
        QVERIFY(caption("Narration").startsWith(QStringLiteral("Вы выбрали")));
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(0, 0));
        QTest::keyClick(grid(), Qt::Key_Right);
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(0, 1));
        QTest::keyClick(grid(), Qt::Key_Left);
        QCOMPARE(grid()->currentIndex(), grid()->model()->index(0, 0));
        click(QPoint(3, 2));
        QVERIFY(caption("Narration").contains(QStringLiteral("строка 3, столбец 4")));
        QVERIFY(form->windowTitle().contains(QStringLiteral("верно 0 из 1")));
    }

    // Stopped while practising, a run tells the score so far; a run with nothing to ask says so.
    void ends_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("told");
        QTest::newRow("Esc") << "Esc"
                             << "Проверка прервана: верно 1 из 1";
        QTest::newRow("Стоп") << "Stop"
                              << "Проверка прервана: верно 1 из 1";
        QTest::newRow("1 × 1") << "1x1"
                               << "Проверка: в этом прогоне не о чем было спросить — каждый шаг "
                                  "был единственно возможным";
    }
    void ends() {
        QFETCH(QString, how);
        QFETCH(QString, told);
        PauseRecorder recorder(player());
        practice()->setChecked(true);
        if (how == QLatin1String("1x1")) {
            key("encode_key")->setText(QStringLiteral("ж"));
            field("Normal_str")->setText(QStringLiteral("я"));
            button("Button1")->click();
            finishRun(player());
            QCOMPARE(caption("Narration"), told);
            return;
        }
        setUp(true, true);
        int asked = 0;
        connect(&player(), &Player::asked, this, [&](const Question &question) {
            if (++asked == 1)
                later([=] { click(question.answer.value(0)); });
        });
        button("Button1")->click();
        QTRY_COMPARE(asked, 2);
        if (how == QLatin1String("Esc"))
            QTest::keyClick(grid(), Qt::Key_Escape);
        else
            button("Button2")->click();
        QVERIFY(!player().isRunning());
        QCOMPARE(caption("Narration"), told);
    }

    // While a question waits, the arrow keys move the cursor and leave the selection alone; Esc
    // stops the run and lets the question go.
    void escapeStopsAQuestion() {
        PauseRecorder recorder(player());
        setUp(true, true);
        practice()->setChecked(true);
        QSignalSpy asked(&player(), &Player::asked);
        button("Button1")->click();
        QTRY_VERIFY(player().isAsking());
        const QModelIndexList selected = grid()->selectionModel()->selectedIndexes();
        QVERIFY(grid()->hasFocus());
        const QModelIndex cursor = grid()->currentIndex();
        QTest::keyClick(grid(), Qt::Key_Right);
        QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(grid()->currentIndex(),
                 cursor.siblingAtColumn(cursor.column() + 1).siblingAtRow(cursor.row() + 1));
        QCOMPARE(grid()->answerMark(grid()->currentIndex()), AnswerMark::Cursor);
        QCOMPARE(grid()->selectionModel()->selectedIndexes(), selected);
        QTest::keyClick(grid(), Qt::Key_Escape);
        QVERIFY(!player().isRunning());
        QVERIFY(!grid()->isAnswering());
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвелин"));
        QCOMPARE(asked.count(), 1);
    }

    // Stepping back from a question pauses the run; going on over the steps already shown asks
    // nothing again, and the next new step asks.
    void steppingBackAsksNothingAgain() {
        PauseRecorder recorder(player());
        setUp(true, true);
        practice()->setChecked(true);
        QList<qint64> asked;
        connect(&player(), &Player::asked, this, [&](const Question &question, qint64 step) {
            asked << step;
            if (asked.size() < 4)
                later([this, cell = question.answer.value(0)] { click(cell); });
        });
        button("Button1")->click();
        QTRY_COMPARE(asked.size(), 4);
        auto *back = get<QToolButton>("Step_back");
        for (int i = 0; i < 5; ++i)
            back->click();
        QVERIFY(player().isPaused());
        QVERIFY(!grid()->isAnswering());
        const QList<qint64> before = asked;
        recorder.onPause = [&](int) {};
        button("Button1")->click(); // «Продолжить»
        QTRY_COMPARE(asked.size(), 5);
        QCOMPARE(asked.last(), before.last()); // the question let go comes back, alone
        QVERIFY(form->windowTitle().contains(QStringLiteral("верно 3 из 3, вопрос")));
    }

    // Turned off while a question waits, practice lets it go and the run ends without asking
    // more, having counted what was answered.
    void turnedOffMidRun() {
        PauseRecorder recorder(player());
        setUp(false, true);
        const QStringList plain = run(false);
        auto *toggle = get<QToolButton>("Practice_button");
        toggle->click();
        QVERIFY(practice()->isChecked() && toggle->isChecked());
        int asked = 0;
        connect(&player(), &Player::asked, this, [&](const Question &question) {
            if (++asked == 1)
                later([this, cell = question.answer.value(0)] { click(cell); });
            else
                later([toggle] { toggle->click(); });
        });
        QCOMPARE(run(false).last(), plain.last());
        QCOMPARE(asked, 2);
        QVERIFY(!practice()->isChecked());
        QCOMPARE(caption("Narration"), Practice::verdict(1, 1));
    }
};

QTEST_MAIN(PracticeTest)
#include "tst_practice.moc"
