// Random, seeded and repeatable sequences of user actions, also in the middle of runs, with the
// program's invariants checked after each. The number of sequences is
// TARVELIN_MONKEY_SEQUENCES (a bounded number by default).
#include "CipherOracle.h"
#include "MessageCatcher.h"
#include "PauseRecorder.h"
#include "RunBoard.h"
#include "WindowFixture.h"

#include "fields/CodeUnitEdit.h"
#include "fields/KeyField.h"
#include "player/Player.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

int sequenceCount() {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TARVELIN_MONKEY_SEQUENCES", &ok);
    return ok && count > 0 ? count : 10;
}

const QString kTyped = QStringLiteral("abcxyzABC019 .,!");

// One user at the window: picks actions at random from a seeded source.
class Monkey {
public:
    Monkey(MainWindow &form, quint32 seed) : m_form(form), m_random(seed) {}

    template <typename T> T *get(const char *name) {
        return m_form.findChild<T *>(QLatin1String(name));
    }

    // Does one action; returns false once the window is closed.
    bool act(bool duringRun) {
        switch (m_random.bounded(duringRun ? 12 : 13)) {
        case 0:
            typeInto(pickField(), randomTyping());
            break;
        case 1:
            typeInto(pickKeyField(), QString(kTyped.at(m_random.bounded(int(kTyped.size())))));
            break;
        case 2:
            QTest::keyClick(pickKeyField(), Qt::Key_Backspace);
            break;
        case 3: {
            QApplication::clipboard()->setText(randomTyping() + randomMarks() + randomTyping());
            QWidget *target = m_random.bounded(2) ? static_cast<QWidget *>(pickField())
                                                  : static_cast<QWidget *>(pickKeyField());
            target->setFocus();
            QTest::keySequence(target, QKeySequence::Paste);
            m_lastTyped = qobject_cast<CodeUnitEdit *>(target);
            break;
        }
        case 4:
        case 5: {
            static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                           Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
            static const char *sliders[] = {"matrix_x", "matrix_y", "Animation_speed_value"};
            QTest::keyClick(get<QSlider>(sliders[m_random.bounded(3)]), keys[m_random.bounded(6)]);
            break;
        }
        case 6:
        case 7:
            // During a run the running command's button pauses and resumes, the other one stops:
            // a user stops now and then, so that most runs go on to be checked.
            if (duringRun && m_random.bounded(16) != 0) {
                runningButton()->click();
            } else {
                get<QPushButton>(m_random.bounded(2) ? "Button1" : "Button2")->click();
                if (!duringRun)
                    finishCommand();
            }
            break;
        case 8:
            if (m_random.bounded(40) == 0)
                return close();
            break;
        case 9:
            lookWithoutEditing();
            break;
        case 10: { // stops a run, wherever the focus is; does nothing at rest
            if (m_random.bounded(10) != 0)
                break;
            static const char *names[] = {"Normal_str", "Shifr_str", "encode_key", "Setka",
                                          "Animation_speed_value"};
            QWidget *target = get<QWidget>(names[m_random.bounded(5)]);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        }
        case 11: { // steps back or forward, with the buttons or the keys, wherever the focus is
            static const char *names[] = {"Normal_str", "Shifr_str", "encode_key", "Setka",
                                          "Button3"};
            QWidget *target = get<QWidget>(names[m_random.bounded(5)]);
            target->setFocus();
            const bool back = m_random.bounded(3) != 0;
            for (int i = m_random.bounded(1, 6); i > 0; --i) {
                if (m_random.bounded(2))
                    get<QToolButton>(back ? "Step_back" : "Step_forward")->click();
                else
                    QTest::keyClick(target, back ? Qt::Key_Left : Qt::Key_Right, Qt::AltModifier);
            }
            break;
        }
        default:
            runChecked();
            break;
        }
        return true;
    }

    // Starts a run from idle and checks its output against the engine's own.
    void runChecked() {
        const bool encrypt = m_random.bounded(2);
        CodeUnitEdit *input = get<CodeUnitEdit>(encrypt ? "Normal_str" : "Shifr_str");
        CodeUnitEdit *output = get<CodeUnitEdit>(encrypt ? "Shifr_str" : "Normal_str");
        m_outputEdited = false;
        m_stopped = false;
        m_watched = output;
        const QMetaObject::Connection ended = QObject::connect(
            &m_form.player(), &Player::finished, [this](bool stopped) { m_stopped = stopped; });
        get<QPushButton>(encrypt ? "Button1" : "Button2")->click();
        // What the command read: a look back at the last run ends before it reads, and the run
        // writes neither its input nor the sizes and keys it locks.
        const QString text = input->text();
        const int width = get<QSlider>("matrix_x")->value();
        const int height = get<QSlider>("matrix_y")->value();
        const QString key = get<KeyField>(encrypt ? "encode_key" : "decode_key")->text();
        const bool refused = text.isEmpty() || key.size() > width || key.size() > height;
        finishCommand();
        QObject::disconnect(ended);
        m_watched = nullptr;
        if (refused || !m_form.isVisible() || m_outputEdited || (m_stopped && encrypt))
            return;
        const QString produced = output->text();
        m_checking = true; // the reference run below lets in no user actions
        RunBoard board;
        if (encrypt) {
            const QString back = board.run(Command::Decrypt, produced, width, height, key);
            checkRoundTrip(text, back, width * height);
        } else {
            const QString whole = board.run(Command::Decrypt, text, width, height, key);
            // A stopped run keeps what it had written.
            QCOMPARE(produced, m_stopped ? whole.left(produced.size()) : whole);
        }
        m_checking = false;
    }

    // Called at each pause of a run: now and then the user acts, as events the run lets in.
    void duringPause() {
        if (m_checking || m_random.bounded(6) != 0)
            return;
        actInsideTheRun();
    }

    bool closed() const { return m_closed; }

private:
    // One action among the events that the run lets in; while it leaves the run paused, the
    // user acts on.
    void actInsideTheRun() {
        const quint32 seed = m_random.generate();
        QTimer::singleShot(0, &m_form, [this, seed] {
            if (m_checking || !m_form.player().isRunning()) // the run has ended meanwhile
                return;
            Monkey inner(m_form, seed);
            if (!inner.act(true))
                m_closed = true;
            CodeUnitEdit *edited = inner.m_lastTyped;
            if (m_watched && edited == m_watched)
                m_outputEdited = true;
            if (m_form.player().isPaused() && !m_closed)
                actInsideTheRun();
        });
    }

    // Lets a command started at rest run to its end, and a refusal's message be answered.
    void finishCommand() {
        finishRun(m_form.player());
        QVERIFY2(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }),
                 "a message stays open");
    }

    CodeUnitEdit *pickField() {
        return get<CodeUnitEdit>(m_random.bounded(2) ? "Normal_str" : "Shifr_str");
    }
    KeyField *pickKeyField() {
        return get<KeyField>(m_random.bounded(2) ? "encode_key" : "decode_key");
    }

    QString randomTyping() {
        QString text;
        for (int i = m_random.bounded(1, 12); i > 0; --i)
            text += kTyped.at(m_random.bounded(int(kTyped.size())));
        return text;
    }

    // Code units that a text field shows as marks: lone line-break halves, controls, lone
    // surrogate halves, separators.
    QString randomMarks() {
        static const QString units = QStringLiteral("\r\n\x1b\x7f\u2028\u2029\ufffc") + QChar(0) +
                                     QChar(0xd800) + QChar(0xdc00);
        QString marks;
        for (int i = m_random.bounded(3); i > 0; --i)
            marks += units.at(m_random.bounded(int(units.size())));
        return marks;
    }

    void typeInto(QWidget *target, const QString &text) {
        target->setFocus();
        for (const QChar ch : text) {
            if (ch == QLatin1Char(' ') && m_random.bounded(4) == 0)
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::keyClick(target, ch.toLatin1());
        }
        m_lastTyped = qobject_cast<CodeUnitEdit *>(target);
    }

    // Moves about, selects, copies and switches focus, and checks that no field's text changed.
    void lookWithoutEditing() {
        const char *names[] = {"Normal_str", "Shifr_str", "encode_key", "decode_key"};
        QStringList before;
        for (const char *name : names)
            before << text(name);
        CodeUnitEdit *field = pickField();
        QWidget *view = field->viewport();
        const auto somewhere = [&] {
            return QPoint(m_random.bounded(view->width()), m_random.bounded(view->height()));
        };
        switch (m_random.bounded(6)) {
        case 0:
            QTest::mouseClick(view, Qt::LeftButton, {}, somewhere());
            break;
        case 1:
            QTest::mouseDClick(view, Qt::LeftButton, {}, somewhere());
            break;
        case 2: {
            QTest::mousePress(view, Qt::LeftButton, {}, somewhere());
            const QPoint end = somewhere();
            QTest::mouseMove(view, end);
            QTest::mouseRelease(view, Qt::LeftButton, {}, end);
            break;
        }
        case 3: {
            static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                           Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};
            static const Qt::KeyboardModifiers modifiers[] = {
                Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier | Qt::ShiftModifier};
            QWidget *target = m_random.bounded(3) ? static_cast<QWidget *>(field)
                                                  : static_cast<QWidget *>(pickKeyField());
            target->setFocus();
            for (int i = m_random.bounded(1, 6); i > 0; --i)
                QTest::keyClick(target, keys[m_random.bounded(6)], modifiers[m_random.bounded(3)]);
            break;
        }
        case 4:
            field->setFocus();
            QTest::keySequence(field, QKeySequence::SelectAll);
            QTest::keySequence(field, QKeySequence::Copy);
            break;
        default:
            pickKeyField()->setFocus();
            field->setFocus();
            break;
        }
        for (int i = 0; i < 4; ++i)
            QCOMPARE(text(names[i]), before[i]);
    }

    // The button of the command in progress: it reads "Пауза" or "Продолжить", the other "Стоп".
    QPushButton *runningButton() {
        auto *encrypt = get<QPushButton>("Button1");
        return encrypt->text() == QStringLiteral("Стоп") ? get<QPushButton>("Button2") : encrypt;
    }

    QString text(const char *name) {
        if (auto *edit = get<CodeUnitEdit>(name))
            return edit->text();
        return get<KeyField>(name)->text();
    }

    bool close() {
        if (m_random.bounded(2)) {
            QCloseEvent request;
            QApplication::sendEvent(m_form.windowHandle(), &request);
        } else {
            get<QPushButton>("Button3")->click();
        }
        m_closed = true;
        return false;
    }

    MainWindow &m_form;
    QRandomGenerator m_random;
    CodeUnitEdit *m_lastTyped = nullptr;
    CodeUnitEdit *m_watched = nullptr;
    bool m_outputEdited = false;
    bool m_stopped = false;
    bool m_checking = false;
    bool m_closed = false;
};

} // namespace

class MonkeyTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { closeWindow(); }

    void randomActionsKeepTheProgramSound_data() {
        QTest::addColumn<quint32>("sequence");
        for (quint32 sequence = 0; sequence < quint32(sequenceCount()); ++sequence)
            QTest::addRow("sequence %u", sequence) << sequence;
    }
    void randomActionsKeepTheProgramSound() {
        QFETCH(quint32, sequence);
        const MessageCatcher answerer(MessageCatcher::Every);
        // The user's clicks come one after the other at once: none of them is taken for the
        // second click of a double click.
        const int interval = QApplication::doubleClickInterval();
        QApplication::styleHints()->setMouseDoubleClickInterval(0);
        const auto restore = qScopeGuard(
            [interval] { QApplication::styleHints()->setMouseDoubleClickInterval(interval); });

        {
            QVERIFY(openWindow());
            MainWindow &form = *this->form;
            Monkey monkey(form, sequence);
            PauseRecorder recorder(form.player());
            recorder.onPause = [&](int) { monkey.duringPause(); };
            for (int action = 0; action < 60 && !monkey.closed(); ++action) {
                if (!monkey.act(false))
                    break;
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("at action %1").arg(action)));
                QVERIFY(!form.player().isRunning());
                QVERIFY(key("encode_key")->isEnabled());
                QVERIFY(key("decode_key")->isEnabled());
                QCOMPARE(form.player().pauseUnit(), 61 - slider("Animation_speed_value")->value());
                // A finished run stepped back through shows its step; otherwise the window is at
                // rest.
                if (!form.player().currentStep()) {
                    QVERIFY(RunBoard::isEmpty(*grid()));
                    QCOMPARE(form.windowTitle(), QStringLiteral("Тарвелин"));
                }
                QCOMPARE(button("Button1")->text(), QStringLiteral("Шифровать"));
                QCOMPARE(button("Button2")->text(), QStringLiteral("Расшифровать"));
            }
            if (monkey.closed())
                QVERIFY(!form.isVisible());
        }
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
