// What a screen reader gets of the window: each control's role, name and description, the grid
// as a table of cells, and the sentences it is told, each once and in order.
#include "PauseRecorder.h"
#include "WindowFixture.h"

#include "cipher/Narration.h"
#include "cipher/Question.h"
#include "window/NarrationLine.h"

#include <QAccessible>
#include <QAction>
#include <QMessageBox>
#include <QRegularExpression>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <optional>

namespace {

struct Heard {
    QAccessible::Event type;
    QObject *object;
    QString name;
};

QVector<Heard> heard;

void listen(QAccessibleEvent *event) {
    // A child's event tells of the child: a table's cell, a status bar's notification.
    QAccessibleInterface *control = event->accessibleInterface();
    heard.append(
        {event->type(), event->object(), control ? control->text(QAccessible::Name) : QString()});
}

// The sentences a screen reader was told to announce, in order: the notifications shown.
QStringList announced() {
    QStringList sentences;
    for (const Heard &event : std::as_const(heard))
        if (event.type == QAccessible::ObjectShow && qobject_cast<Announcement *>(event.object))
            sentences << event.name;
    return sentences;
}

// How many events told a screen reader of the grid's focus or selection.
int gridFocusEvents(const QObject *grid) {
    int count = 0;
    for (const Heard &event : std::as_const(heard))
        count += event.object == grid &&
                 (event.type == QAccessible::Focus || event.type == QAccessible::SelectionAdd ||
                  event.type == QAccessible::SelectionRemove);
    return count;
}

// The names a screen reader was told of `object`, in order.
QStringList namesHeard(const QObject *object) {
    QStringList names;
    for (const Heard &event : std::as_const(heard))
        if (event.object == object && event.type == QAccessible::NameChanged)
            names << event.name;
    return names;
}

QStringList withoutRepeats(const QStringList &sentences) {
    QStringList once;
    for (const QString &sentence : sentences)
        if (once.isEmpty() || once.last() != sentence)
            once << sentence;
    return once;
}

} // namespace

class AccessibilityTest : public QObject, WindowFixture {
    Q_OBJECT

    QAccessibleInterface *control(const char *name) const {
        return QAccessible::queryAccessibleInterface(get<QWidget>(name));
    }
    QAccessibleTableInterface *table() const { return control("Setka")->tableInterface(); }

    void setUpKeyedRun() {
        key("encode_key")->setText(QStringLiteral("ГБВА"));
        field("Normal_str")->setText(QStringLiteral("шифрперестановки"));
        form->seedPadding(5);
    }

private slots:
    // As when a screen reader listens: otherwise Qt tells no one anything.
    void initTestCase() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() {
        QAccessible::installUpdateHandler(listen);
        heard.clear();
        QVERIFY(openWindow());
    }
    void cleanup() {
        closeWindow();
        QAccessible::installUpdateHandler(nullptr);
    }

    void controlsAreNamedAndDescribed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("caption");
        const auto row = [](const char *tag, const char *name, QAccessible::Role role,
                            const QString &spoken, const QString &described,
                            const char *caption = "") {
            QTest::newRow(tag) << QString::fromLatin1(name) << int(role) << spoken << described
                               << QString::fromLatin1(caption);
        };
        row("width", "matrix_x", QAccessible::Slider, "Ширина матрицы", "от 1 до 10", "label11");
        row("height", "matrix_y", QAccessible::Slider, "Высота матрицы", "от 1 до 10", "Label3");
        row("speed", "Animation_speed_value", QAccessible::Slider, "Скорость анимации",
            "от 1 до 60", "Label8");
        row("source", "Normal_str", QAccessible::EditableText, "Исходный текст", "введено 0",
            "Label4");
        row("key", "encode_key", QAccessible::EditableText, "Ключ", "неповторяющиеся символы",
            "label_key");
        row("cryptogram", "Shifr_str", QAccessible::EditableText,
            "Зашифрованный текст (криптограмма)", "", "Label6");
        row("key of the cryptogram", "decode_key", QAccessible::EditableText, "Ключ криптограммы",
            "", "Label7");
        row("grid", "Setka", QAccessible::Table, "Матрица", "Shift+F10");
        row("step back", "Step_back", QAccessible::Button, "Шаг назад", "Alt+←");
        row("step forward", "Step_forward", QAccessible::Button, "Шаг вперёд", "Alt+→");
        row("practice", "Practice_button", QAccessible::CheckBox, "Проверь себя", "Ctrl+T");
        row("encrypt", "Button1", QAccessible::Button, "Шифровать", "");
        row("decrypt", "Button2", QAccessible::Button, "Расшифровать", "");
        row("exit", "Button3", QAccessible::Button, "Выход", "");
        row("credit", "Image_author_copyright", QAccessible::Link, "Открыть описание программы",
            "© 2026 Разработчики «Тарвелина»");
        row("version", "Image_program_version", QAccessible::Graphic, "Версия 3", "");
        row("narration", "Narration", QAccessible::StatusBar, Narration::hint(), "");
    }
    // Fields are labelled by their captions, and sliders give their value and range.
    void controlsAreNamedAndDescribed() {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, spoken);
        QFETCH(QString, described);
        QFETCH(QString, caption);
        QAccessibleInterface *widget = control(name.toLatin1());
        QVERIFY(widget);
        QCOMPARE(int(widget->role()), role);
        QCOMPARE(widget->text(QAccessible::Name), spoken);
        QVERIFY2(widget->text(QAccessible::Description).contains(described),
                 qPrintable(widget->text(QAccessible::Description)));
        if (!caption.isEmpty()) {
            QAccessibleInterface *label = control(caption.toLatin1());
            QVERIFY2(!label->text(QAccessible::Name).contains(QRegularExpression("[0-9?]")),
                     qPrintable(label->text(QAccessible::Name)));
            bool labelled = false;
            for (const auto &[other, relation] : widget->relations(QAccessible::Label))
                labelled = labelled || other->object() == label->object();
            QVERIFY(labelled);
        }
        if (auto *slider = qobject_cast<QSlider *>(widget->object())) {
            QAccessibleValueInterface *value = widget->valueInterface();
            QVERIFY(value);
            QCOMPARE(value->minimumValue().toInt(), slider->minimum());
            QCOMPARE(value->maximumValue().toInt(), slider->maximum());
            QCOMPARE(value->currentValue().toInt(), slider->value());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Window);
        if (role == QAccessible::Link) {
            QSignalSpy clicked(widget->object(), SIGNAL(clicked()));
            QCOMPARE(widget->actionInterface()->actionNames(),
                     QStringList{QAccessibleActionInterface::pressAction()});
            widget->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(clicked.count(), 1);
        }
    }

    // Each cell is its letter or «пусто», described by its row and column; during a keyed run the
    // last column and row are the key's, and the highlighted cell is the selected one.
    void gridIsATableOfCells() {
        PauseRecorder recorder(player());
        setUpKeyedRun();
        connect(&player(), &Player::stepShown, this, [this](const Step &step) {
            if (step.kind == Step::KeyCellsWritten && step.row == 0)
                player().pause();
        });
        button("Button1")->click();
        QTRY_VERIFY(player().isPaused());
        QAccessibleTableInterface *cells = table();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), 5);
        QCOMPARE(cells->rowCount(), 5);
        const auto name = [cells](int row, int column) {
            return cells->cellAt(row, column)->text(QAccessible::Name);
        };
        const auto description = [cells](int row, int column) {
            return cells->cellAt(row, column)->text(QAccessible::Description);
        };
        QCOMPARE(name(0, 1), QStringLiteral("и"));
        QCOMPARE(description(0, 1), QStringLiteral("строка 1, столбец 2"));
        QCOMPARE(name(2, 3), QStringLiteral("пусто"));
        QCOMPARE(name(0, 4), QStringLiteral("Г"));
        QCOMPARE(description(0, 4), QStringLiteral("строка 1, столбец ключа"));
        QCOMPARE(name(4, 0), QStringLiteral("Г"));
        QCOMPARE(description(4, 0), QStringLiteral("строка ключа, столбец 1"));
        QCOMPARE(cells->columnDescription(4), QStringLiteral("столбец ключа"));
        QCOMPARE(cells->rowDescription(4), QStringLiteral("строка ключа"));
        const QList<QAccessibleInterface *> selected = cells->selectedCells();
        QVERIFY(!selected.isEmpty());
        QVERIFY(selected.first()->tableCellInterface());

        player().stop();
        key("encode_key")->clear();
        slider("matrix_x")->setValue(6);
        QCOMPARE(table()->columnDescription(5), QStringLiteral("столбец 6"));
        QCOMPARE(table()->rowDescription(table()->rowCount() - 1),
                 QStringLiteral("строка %1").arg(table()->rowCount()));
    }

    // At the slowest speed every step's sentence is announced once, in order, and nothing else
    // in between; at the fastest a sentence a second at most, the block's start and the run's
    // end among them. Time runs by the steps' pauses.
    void eachStepsSentenceIsHeardOnce_data() {
        QTest::addColumn<int>("speed");
        QTest::newRow("slowest") << 1;
        QTest::newRow("fastest") << 60;
    }
    void eachStepsSentenceIsHeardOnce() {
        QFETCH(int, speed);
        PauseRecorder recorder(player());
        qint64 now = 0;
        recorder.onPause = [&now](int milliseconds) { now += milliseconds; };
        auto *line = get<NarrationLine>("Narration");
        line->setClock([&now] { return now; });
        slider("Animation_speed_value")->setValue(speed);
        setUpKeyedRun();
        QStringList told;
        connect(&player(), &Player::stepShown, this,
                [&](const Step &step) { told << Narration::describe(*player().script(), step); });
        heard.clear();
        button("Button1")->click();
        finishRun(player());
        now += SpeechPace::kSpacing;
        const QStringList steps = withoutRepeats(told);
        QVERIFY(steps.size() > 20);
        QTRY_VERIFY(announced().contains(steps.last()));
        const QStringList sentences = announced();
        QCOMPARE(namesHeard(line), sentences);
        QCOMPARE(withoutRepeats(sentences), sentences);
        const int first = int(sentences.indexOf(steps.first()));
        QVERIFY2(first >= 0, qPrintable(steps.first()));
        if (speed == 1)
            QCOMPARE(sentences.mid(first, steps.size()).join("\n"), steps.join("\n"));
        else
            QVERIFY2(sentences.size() < SpeechPace::kBurst + 3, qPrintable(sentences.join('\n')));
        line->setClock(nullptr);
    }

    // While the keyboard is elsewhere a run's highlight claims no focus and tells no selection;
    // the grid taking the focus tells its current cell.
    void gridClaimsNoFocusItHasNot() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        PauseRecorder recorder(player());
        setUpKeyedRun();
        button("Button1")->setFocus();
        heard.clear();
        button("Button1")->click();
        finishRun(player());
        key("encode_key")->setText(QStringLiteral("ГБВАД"));
        QCOMPARE(gridFocusEvents(grid()), 0);
        grid()->setFocus();
        QTRY_VERIFY(grid()->hasFocus());
        const QModelIndex current = grid()->currentIndex();
        QAccessibleInterface *cell = table()->cellAt(current.row(), current.column());
        bool told = false;
        for (const Heard &event : std::as_const(heard))
            told = told || (event.type == QAccessible::Focus && event.object == grid() &&
                            event.name == cell->text(QAccessible::Name));
        QVERIFY(told);
    }

    // A practice question is heard once when it is asked, and a screen reader's action on a cell
    // answers it, leaving the selection as the run left it.
    void practiceIsHeardAndAnsweredByAction_data() {
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << true;
        QTest::newRow("wrong") << false;
    }
    void practiceIsHeardAndAnsweredByAction() {
        QFETCH(bool, right);
        PauseRecorder recorder(player());
        setUpKeyedRun();
        form->findChild<QAction *>(QStringLiteral("Practice"))->setChecked(true);
        std::optional<Question> asked;
        connect(&player(), &Player::asked, this,
                [&asked](const Question &question) { asked = question; });
        heard.clear();
        button("Button1")->click();
        QTRY_VERIFY(asked.has_value());
        const QStringList names = namesHeard(get<NarrationLine>("Narration"));
        QCOMPARE(names.count(asked->text()), 1);
        QCOMPARE(names.last(), asked->text());

        QPoint cell = asked->answer.first();
        if (!right)
            for (cell = QPoint(0, 0); asked->isRight(cell); cell.rx()++) {
            }
        const QItemSelection selection = grid()->selectionModel()->selection();
        QSignalSpy chosen(grid(), &WorkingGrid::chosen);
        QAccessibleInterface *target = table()->cellAt(cell.y(), cell.x());
        QVERIFY(target->actionInterface());
        target->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toPoint(), cell);
        QVERIFY(form->windowTitle().contains(right ? QStringLiteral("верно 1 из 1")
                                                   : QStringLiteral("верно 0 из 1")));
        if (!right)
            QCOMPARE(grid()->selectionModel()->selection(), selection);
        player().stop();
    }

    // A refused run's message box is an alert, heard once.
    void messageBoxesAreAlerts() {
        heard.clear();
        button("Button1")->click();
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = form->findChild<QMessageBox *>()));
        QTRY_VERIFY(box->isVisible());
        int alerts = 0;
        for (const Heard &event : std::as_const(heard))
            alerts += event.type == QAccessible::Alert && event.object == box;
        QCOMPARE(alerts, 1);
        box->close();
    }

    // Progress is heard at most once every two seconds; other sentences are heard at once, and
    // the line shows every one.
    void progressIsHeardSparingly() {
        NarrationLine line;
        heard.clear();
        line.sayProgress(QStringLiteral("проверено 1 из 9"));
        line.sayProgress(QStringLiteral("проверено 2 из 9"));
        line.say(QStringLiteral("Ключ найден"));
        line.sayProgress(QStringLiteral("проверено 3 из 9"));
        QCOMPARE(namesHeard(&line),
                 (QStringList{QStringLiteral("проверено 1 из 9"), QStringLiteral("Ключ найден")}));
        QCOMPARE(line.text(), QStringLiteral("проверено 3 из 9"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
