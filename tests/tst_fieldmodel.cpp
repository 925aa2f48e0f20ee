// Seeded sequences of edits, applied both to a text field and to a plain string, compared after
// every edit. The number of sequences comes from TARVELIN_FIELD_SEQUENCES (a bounded number by
// default); a failing row is named by its seed and can be run alone: tst_fieldmodel "seed 17".

#include "FieldInput.h"
#include "PauseRecorder.h"

#include "fields/CodeUnitEdit.h"
#include "fields/ExactText.h"
#include "fields/KeyField.h"
#include "player/Player.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

const QString kExactMimeType = QStringLiteral("application/x-tarvelin-utf16");

// The pieces texts are made of: words that wrap, every form of line break, surrogates alone and
// paired, and the characters the document would otherwise change or hide.
const QStringList &pieces() {
    static const QStringList list{QStringLiteral("word "),
                                  QStringLiteral("слово "),
                                  QStringLiteral("ab"),
                                  QStringLiteral("\r\n"),
                                  QStringLiteral("\r"),
                                  QStringLiteral("\n"),
                                  QString::fromUcs4(U"\U0001F600"),
                                  QString(QChar(0xd83d)),
                                  QString(QChar(0xde01)),
                                  QStringLiteral("\u2028"),
                                  QStringLiteral("\u2029"),
                                  QStringLiteral("\ufffc"),
                                  QStringLiteral("\t"),
                                  QStringLiteral("x")};
    return list;
}

QString randomText(QRandomGenerator &random, int minPieces, int maxPieces) {
    QString text;
    const int count = random.bounded(minPieces, maxPieces + 1);
    for (int i = 0; i < count; ++i) {
        // Mostly words, so that lines wrap.
        const bool word = random.bounded(3) > 0;
        text += word ? QStringLiteral("word%1 ").arg(random.bounded(100), 2, 10, QLatin1Char('0'))
                     : pieces().at(random.bounded(int(pieces().size())));
    }
    return text;
}

QString exactClipboard() {
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    const QByteArray bytes = mime ? mime->data(kExactMimeType) : QByteArray();
    return QString(reinterpret_cast<const QChar *>(bytes.constData()),
                   bytes.size() / qsizetype(sizeof(char16_t)));
}

// What the field gives for a range of its document, through its own exact copy.
QString copiedRange(CodeUnitEdit &field, int from, int to) {
    const QTextCursor kept = field.textCursor();
    QTextCursor cursor(field.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
    field.copy();
    field.setTextCursor(kept);
    return from == to ? QString() : exactClipboard();
}

// The selection as offsets into the exact text.
std::pair<int, int> exactSelection(CodeUnitEdit &field) {
    const QTextCursor cursor = field.textCursor();
    const int start = int(copiedRange(field, 0, cursor.selectionStart()).size());
    const int length =
        int(copiedRange(field, cursor.selectionStart(), cursor.selectionEnd()).size());
    return {start, start + length};
}

// A text with every code unit outside printable ASCII written as \uXXXX, for failure messages.
QString visible(const QString &text) {
    QString shown;
    for (const QChar unit : text)
        shown += unit.unicode() >= 0x20 && unit.unicode() < 0x7f
                     ? QString(unit)
                     : QStringLiteral("\\u%1").arg(unit.unicode(), 4, 16, QLatin1Char('0'));
    return shown;
}

// A document position, often the start of a block: a wrapped line's start.
int randomPosition(QRandomGenerator &random, const CodeUnitEdit &field) {
    const QTextBlock block =
        field.document()->findBlockByNumber(random.bounded(field.document()->blockCount()));
    if (random.bounded(2) == 0)
        return block.position();
    return block.position() + random.bounded(block.length());
}

} // namespace

class FieldModelTest : public QObject {
    Q_OBJECT

private slots:
    void editsMatchPlainText_data() {
        QTest::addColumn<quint32>("seed");
        bool ok = false;
        const int count = qEnvironmentVariableIntValue("TARVELIN_FIELD_SEQUENCES", &ok);
        for (quint32 seed = 1; seed <= quint32(ok && count > 0 ? count : 30); ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void editsMatchPlainText() {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        CodeUnitEdit field;
        auto *reflowTimer = field.findChild<QTimer *>();
        QVERIFY(reflowTimer);
        reflowTimer->setInterval(0);
        const auto resize = [&] {
            field.resize(120 + random.bounded(1081), 200);
            QTRY_VERIFY(!reflowTimer->isActive());
        };
        field.resize(120 + random.bounded(1081), 200);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setFocus();
        QWidget *view = field.viewport();

        QString model = randomText(random, 0, 40);
        if (model.isEmpty() || random.bounded(2) == 0) {
            field.setText(model);
        } else {
            CodeUnitEdit source;
            source.setText(model);
            source.selectAll();
            source.copy();
            QTest::keySequence(&field, QKeySequence::Paste);
        }
        QCOMPARE(field.text(), model);

        QSet<QString> seen{QString(), model}; // every text the history may bring back
        for (int step = 0; step < 25; ++step) {
            QString at = QStringLiteral("step %1").arg(step);
            // A selection, by keyboard, by mouse or by a triple click.
            switch (random.bounded(4)) {
            case 0: {
                QTextCursor cursor(field.document());
                cursor.setPosition(randomPosition(random, field));
                field.setTextCursor(cursor);
                const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_End};
                for (int i = random.bounded(1, 4); i > 0; --i)
                    QTest::keyClick(&field, keys[random.bounded(4)], Qt::ShiftModifier);
                break;
            }
            case 1:
                QTest::mouseClick(view, Qt::LeftButton, {},
                                  pointAt(field, randomPosition(random, field)));
                QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier,
                                  pointAt(field, randomPosition(random, field)));
                break;
            case 2: {
                const QPoint point = pointAt(field, randomPosition(random, field));
                QTest::mouseDClick(view, Qt::LeftButton, {}, point);
                QTest::mouseClick(view, Qt::LeftButton, {}, point);
                break;
            }
            default:
                QTest::mouseClick(view, Qt::LeftButton, {},
                                  pointAt(field, randomPosition(random, field)));
                break;
            }
            const auto [start, end] = exactSelection(field);
            at += QStringLiteral(", selected %1..%2").arg(start).arg(end);
            const QString before = model;
            const auto replaced = [&](const QString &with) {
                return QString(model).replace(start, end - start, with);
            };
            const int edit = random.bounded(10);
            at += QStringLiteral(", edit %1").arg(edit);
            switch (edit) {
            case 0: {
                const QString typed = pieces().at(random.bounded(int(pieces().size())));
                if (typed == QStringLiteral("\r\n")) {
                    QTest::keyClick(&field, Qt::Key_Return);
                } else if (typed.size() > 1 && typed.front().isHighSurrogate()) {
                    QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, typed,
                                        Qt::NoModifier);
                } else if (typed.front() == u'\r' || typed.front() == u'\n' ||
                           typed.front() == u'\t' || typed.front().isSurrogate()) {
                    QTest::keyClick(&field, Qt::Key_Return); // not typable alone
                    model = replaced(QStringLiteral("\r\n"));
                    break;
                } else {
                    for (const QChar unit : typed) { // a typed word is undone a step at a time
                        typeCharacters(&field, QString(unit));
                        seen.insert(field.text());
                    }
                }
                model = replaced(typed);
                break;
            }
            case 1:
            case 2: {
                const bool backspace = random.bounded(2) == 0;
                QTest::keyClick(&field, backspace ? Qt::Key_Backspace : Qt::Key_Delete);
                if (start != end) {
                    model = replaced(QString());
                } else {
                    // One character at the cursor goes: one code unit, or a pair that forms one.
                    const QString now = field.text();
                    QString one = model, two = model;
                    if (backspace) {
                        one.remove(start - 1, start > 0 ? 1 : 0);
                        two.remove(start - 2, start > 1 ? 2 : 0);
                    } else {
                        one.remove(start, 1);
                        two.remove(start, 2);
                    }
                    QVERIFY2(now == model || now == one || now == two, qPrintable(at));
                    model = now;
                }
                break;
            }
            case 3:
                QTest::keySequence(&field, QKeySequence::Cut);
                if (start != end)
                    QCOMPARE(exactClipboard(), model.mid(start, end - start));
                model = replaced(QString());
                break;
            case 4: {
                // Now and then a lone CR or LF at an end, to meet one already there.
                QString pasted = randomText(random, 1, 6);
                if (random.bounded(3) == 0)
                    pasted = random.bounded(2) ? QStringLiteral("\n") + pasted
                                               : pasted + QStringLiteral("\r");
                CodeUnitEdit source;
                source.setText(pasted);
                source.selectAll();
                source.copy();
                QTest::keySequence(&field, QKeySequence::Paste);
                model = replaced(pasted);
                break;
            }
            case 5:
            case 6: {
                const bool undo = random.bounded(3) > 0;
                QTest::keySequence(&field, undo ? QKeySequence::Undo : QKeySequence::Redo);
                QVERIFY2(seen.contains(field.text()),
                         qPrintable(at + QStringLiteral("\nfrom   ") + visible(model) +
                                    QStringLiteral("\ngot    ") + visible(field.text())));
                if (undo && field.text() != model) {
                    QTest::keySequence(&field, QKeySequence::Redo);
                    QVERIFY2(field.text() == model, qPrintable(at + QStringLiteral(", redo")));
                    QTest::keySequence(&field, QKeySequence::Undo);
                }
                model = field.text();
                break;
            }
            case 9: {
                // A word's deletion takes code units on its own side of the cursor only.
                const bool back = random.bounded(2) == 0;
                QTest::keyClick(&field, back ? Qt::Key_Backspace : Qt::Key_Delete,
                                Qt::ControlModifier);
                const QString now = field.text();
                if (start != end) {
                    model = replaced(QString());
                    break;
                }
                const qsizetype gone = model.size() - now.size();
                const bool ownSide = back ? now == model.left(start - gone) + model.mid(start)
                                          : now == model.left(start) + model.mid(start + gone);
                QVERIFY2(gone >= 0 && ownSide,
                         qPrintable(at + QStringLiteral("\nfrom   ") + visible(model) +
                                    QStringLiteral("\ngot    ") + visible(now)));
                model = now;
                break;
            }
            default:
                resize();
                break;
            }
            seen.insert(model);
            // A lone CR and LF that met are one line break on the screen too.
            QTRY_VERIFY2(!ExactText::marksMeet(*field.document()), qPrintable(at));
            QVERIFY2(field.text() == model,
                     qPrintable(at + QStringLiteral("\nfrom   ") + visible(before) +
                                QStringLiteral("\nwanted ") + visible(model) +
                                QStringLiteral("\ngot    ") + visible(field.text())));
            // What the field shows is what it keeps, also laid out anew.
            QApplication::clipboard()->clear();
            field.selectAll();
            field.copy();
            QVERIFY2(exactClipboard() == model, qPrintable(at));
            if (random.bounded(4) == 0) {
                resize();
                QVERIFY2(field.text() == model, qPrintable(at + QStringLiteral(", resized")));
            }
        }
    }

    // Runs that write into the cryptogram field, looks back at them (Alt+← and Alt+→), and undo,
    // redo and typing in the field during them; decryptions of what is there, and encryptions
    // again of what they wrote back; and, while a run goes on, pauses, speed changes and typing
    // into the field it writes. The field's text and its history are modelled as the list of
    // texts the history holds and the place in it: a run's writing is one step, also when it
    // writes the text that was there, whatever a look back shows at the moment, and an edit
    // during a look back ends it first.
    void looksBackKeepTheHistory_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void looksBackKeepTheHistory() {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        PauseRecorder recorder(form.player());
        form.seedPadding(seed);
        auto *source = form.findChild<CodeUnitEdit *>(QStringLiteral("Normal_str"));
        auto *output = form.findChild<CodeUnitEdit *>(QStringLiteral("Shifr_str"));
        auto *key = form.findChild<KeyField *>(QStringLiteral("encode_key"));
        auto *decryptionKey = form.findChild<KeyField *>(QStringLiteral("decode_key"));
        auto *encrypt = form.findChild<QPushButton *>(QStringLiteral("Button1"));
        auto *decrypt = form.findChild<QPushButton *>(QStringLiteral("Button2"));
        auto *speed = form.findChild<QSlider *>(QStringLiteral("Animation_speed_value"));
        Player &player = form.player();
        // Now and then, while a run goes on: a pause and a resume, a new speed, or a letter
        // typed at the end of the field the run writes into.
        bool typesDuringRuns = false;
        recorder.onPause = [&](int) {
            if (!player.isRunning() || player.isPaused() || random.bounded(8) != 0)
                return;
            switch (random.bounded(3)) {
            case 0:
                player.pause();
                QTimer::singleShot(0, &form, [&] { player.resume(); });
                break;
            case 1:
                speed->setValue(random.bounded(1, 61));
                break;
            default:
                if (typesDuringRuns) {
                    output->moveCursor(QTextCursor::End);
                    typeCharacters(output, QStringLiteral("й"));
                }
                break;
            }
        };
        // Encrypts what the source holds, with the key the field holds: one step of the field's
        // history, whatever it writes.
        const auto encryptSource = [&] {
            typesDuringRuns = true;
            encrypt->click();
            finishRun(player);
            typesDuringRuns = false;
        };
        const auto lookingBack = [&] {
            return form.player().isReviewing() && form.player().currentStep();
        };

        QStringList history{QString()};
        int at = 0;
        int typedEnd = -1; // where the letters typed one after another so far end, or -1
        const auto push = [&](const QString &text) {
            history = history.mid(0, at + 1);
            history.append(text);
            ++at;
            typedEnd = -1;
        };
        for (int step = 0; step < 30; ++step) {
            const QString what = QStringLiteral("step %1").arg(step);
            switch (random.bounded(8)) {
            case 0: {
                source->setText(randomText(random, 1, 6));
                key->setText(random.bounded(2) ? QStringLiteral("ключ") : QString());
                encryptSource();
                push(output->text());
                break;
            }
            case 6: // again, after a decryption wrote back what this one read
                if (source->text().remove(u' ').isEmpty())
                    break;
                encryptSource();
                push(output->text());
                break;
            case 7: // writes the source; the cryptogram it reads stays as it is
                if (output->text().isEmpty())
                    break;
                decryptionKey->setText(key->text());
                decrypt->click();
                finishRun(player);
                break;
            case 1:
            case 2: {
                const bool back = random.bounded(3) > 0;
                for (int i = random.bounded(1, 8); i > 0; --i)
                    QTest::keyClick(&form, back ? Qt::Key_Left : Qt::Key_Right, Qt::AltModifier);
                break;
            }
            case 3:
            case 4: {
                const bool undo = random.bounded(3) > 0;
                output->setFocus();
                QTest::keySequence(output, undo ? QKeySequence::Undo : QKeySequence::Redo);
                if (undo && at > 0)
                    --at;
                else if (!undo && at + 1 < history.size())
                    ++at;
                typedEnd = -1;
                break;
            }
            default: {
                // A click somewhere in what the field shows, and a letter typed there: the look
                // back ends first, and a caret at the end of what was shown is at the whole
                // text's end.
                const int shown = int(output->text().size());
                const int offset = random.bounded(shown + 1);
                QTextCursor cursor(output->document());
                cursor.setPosition(output->document()->characterCount() - 1);
                output->setTextCursor(cursor);
                for (int i = shown; i > offset; --i)
                    QTest::keyClick(output, Qt::Key_Left);
                const int caret = int(output->text().left(offset).size());
                const QString whole = history.at(at);
                const int place = caret == shown ? int(whole.size()) : caret;
                // A letter unlike its neighbours: a letter typed before its own like could be
                // taken for one typed after it.
                const auto near = [&](int index) {
                    return index >= 0 && index < whole.size() ? whole.at(index) : QChar();
                };
                QChar letter;
                for (const QChar candidate : QStringLiteral("ъьэ"))
                    if (letter.isNull() && candidate != near(place - 1) && candidate != near(place))
                        letter = candidate;
                typeCharacters(output, letter);
                // Letters typed one after another in one place are one step.
                if (place == typedEnd)
                    history[at].insert(place, letter);
                else
                    push(QString(whole).insert(place, letter));
                typedEnd = place + 1;
                break;
            }
            }
            const QString shown = output->text();
            if (lookingBack())
                QVERIFY2(history.at(at).startsWith(shown), qPrintable(what));
            else
                QVERIFY2(shown == history.at(at),
                         qPrintable(what + QStringLiteral(": ") + shown + QStringLiteral(" / ") +
                                    history.at(at)));
        }
    }
};

QTEST_MAIN(FieldModelTest)
#include "tst_fieldmodel.moc"
