#include "FieldInput.h"

#include "fields/CodeUnitEdit.h"
#include "fields/FieldMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace {

enum class Action {
    Clicks,
    Arrows,
    ShiftArrows,
    CtrlShiftEnd,
    MouseDrag,
    DoubleClick,
    SelectAll,
    FocusOutAndIn,
    BackspaceOnMark,
    BackspaceBeside,
    DeleteOnMark,
    DeleteBeside,
    PasteAtMark,
    Undo,
    Redo,
    TypeGlyphBeside,
    TypeOverSelection,
};

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QKeySequence::StandardKey)

namespace {

void placeCursor(CodeUnitEdit &field, int position, int anchor = -1) {
    QTextCursor cursor(field.document());
    cursor.setPosition(anchor < 0 ? position : anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
}

QString copied(CodeUnitEdit &field) {
    field.copy();
    return QApplication::clipboard()->text();
}

// Chooses an action of the field's context menu, as a click on it would.
void chooseFromMenu(CodeUnitEdit &field, const char *caption) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            field.viewport()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field.viewport(), &event);
    QMenu *menu = field.findChild<QMenu *>();
    QVERIFY(menu);
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions())
        if (isStandardAction(action, "QWidgetTextControl", caption))
            chosen = action;
    QVERIFY(chosen && chosen->isEnabled());
    chosen->trigger();
    delete menu;
}

} // namespace

class CodeUnitEditTest : public QObject {
    Q_OBJECT

private slots:
    void keepsEveryCodeUnit_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("lone CR") << QStringLiteral("a\rb");
        QTest::newRow("lone LF") << QStringLiteral("a\nb");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("LF CR") << QStringLiteral("\n\r");
        QTest::newRow("NUL and DEL") << QString(QChar(0)) + QStringLiteral("x\x7f");
        QTest::newRow("lone high surrogate") << QString(QChar(0xd83d)) + QStringLiteral("x");
        QTest::newRow("lone low surrogate") << QStringLiteral("x") + QChar(0xdd11);
        QTest::newRow("surrogate pair") << QString::fromUcs4(U"ключ \U0001F511");
        QTest::newRow("separators") << QStringLiteral("a\u2028b\u2029c\ufdd0\ufdd1\ufffc");
        QTest::newRow("tab and no-break space") << QStringLiteral("\t\u00a0 ");
        QTest::newRow("control pictures themselves") << QStringLiteral("\u240d\u240a\ufffd");
    }
    void keepsEveryCodeUnit() {
        QFETCH(QString, text);
        CodeUnitEdit field;
        field.setText(text);
        QCOMPARE(field.text(), text);

        CodeUnitEdit appended;
        for (const QChar unit : text)
            appended.append(QString(unit));
        QCOMPARE(appended.text(), text);

        // A copy of the whole field pasted into another gives the same code units.
        appended.selectAll();
        appended.copy();
        CodeUnitEdit pasted;
        pasted.setText(QStringLiteral("<>"));
        QTextCursor cursor = pasted.textCursor();
        cursor.setPosition(1);
        pasted.setTextCursor(cursor);
        pasted.paste();
        QCOMPARE(pasted.text(), QStringLiteral("<") + text + QStringLiteral(">"));
    }

    // "ab", a code unit that shows as a mark, "cd": the mark is the document's character 2.
    void marksStayWhatTheyStandFor_data() {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("glyph"); // a character that looks like the mark
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("after");  // the text the action leaves, "M" for the mark
        QTest::addColumn<QString>("copied"); // what a copy of its selection gives, if it selects
        const QString replacement(QChar::ReplacementCharacter);
        const struct {
            const char *name;
            QString mark;
            QString glyph;
        } marks[] = {{"lone CR", QStringLiteral("\r"), QStringLiteral("\u240d")},
                     {"lone LF", QStringLiteral("\n"), QStringLiteral("\u240a")},
                     {"CR LF", QStringLiteral("\r\n"), QStringLiteral("\u240d")},
                     {"NUL", QString(QChar(0)), QStringLiteral("\u2400")},
                     {"ESC", QStringLiteral("\x1b"), QStringLiteral("\u241b")},
                     {"DEL", QStringLiteral("\x7f"), QStringLiteral("\u2421")},
                     {"high half", QString(QChar(0xd83d)), replacement},
                     {"low half", QString(QChar(0xdd12)), replacement},
                     {"line separator", QStringLiteral("\u2028"), replacement},
                     {"paragraph separator", QStringLiteral("\u2029"), replacement},
                     {"object replacement", QStringLiteral("\ufffc"), replacement}};
        const struct {
            const char *name;
            Action action;
            const char *after;
            const char *copied;
        } actions[] = {{"clicks", Action::Clicks, "abMcd", nullptr},
                       {"arrows", Action::Arrows, "abMcd", nullptr},
                       {"shift arrows", Action::ShiftArrows, "abMcd", "bM"},
                       {"ctrl shift end", Action::CtrlShiftEnd, "abMcd", "abMcd"},
                       {"mouse drag", Action::MouseDrag, "abMcd", "bMc"},
                       {"double click", Action::DoubleClick, "abMcd", nullptr},
                       {"select all", Action::SelectAll, "abMcd", "abMcd"},
                       {"focus out and in", Action::FocusOutAndIn, "abMcd", nullptr},
                       {"backspace on the mark", Action::BackspaceOnMark, "abcd", nullptr},
                       {"backspace beside it", Action::BackspaceBeside, "aMcd", nullptr},
                       {"delete on the mark", Action::DeleteOnMark, "abcd", nullptr},
                       {"delete beside it", Action::DeleteBeside, "abMd", nullptr},
                       {"paste at the mark", Action::PasteAtMark, "ababMcdMcd", nullptr},
                       {"undo", Action::Undo, "abMcd", nullptr},
                       {"redo", Action::Redo, "abcd", nullptr},
                       {"typing its look beside it", Action::TypeGlyphBeside, "abMGcd", nullptr},
                       {"typing over it", Action::TypeOverSelection, "abzd", nullptr}};
        for (const auto &mark : marks) {
            const auto expand = [&](const char *pattern) {
                return QString::fromLatin1(pattern)
                    .replace(QLatin1Char('G'), mark.glyph)
                    .replace(QLatin1Char('M'), mark.mark);
            };
            for (const auto &action : actions)
                QTest::addRow("%s, %s", mark.name, action.name)
                    << mark.mark << mark.glyph << action.action << expand(action.after)
                    << (action.copied ? expand(action.copied) : QString());
        }
    }
    void marksStayWhatTheyStandFor() {
        QFETCH(QString, mark);
        QFETCH(QString, glyph);
        QFETCH(Action, action);
        QFETCH(QString, after);
        QFETCH(QString, copied);
        QLineEdit elsewhere;
        CodeUnitEdit field;
        field.resize(200, 60);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setFocus();
        const QString text = QStringLiteral("ab") + mark + QStringLiteral("cd");
        field.setText(text);
        QWidget *view = field.viewport();

        switch (action) {
        case Action::Clicks:
            for (int position = 0; position <= 5; ++position)
                QTest::mouseClick(view, Qt::LeftButton, {}, pointAt(field, position));
            break;
        case Action::Arrows:
            field.moveCursor(QTextCursor::Start);
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left})
                for (int i = 0; i < 5; ++i)
                    QTest::keyClick(&field, key);
            break;
        case Action::ShiftArrows:
            placeCursor(field, 1);
            QTest::keyClick(&field, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(&field, Qt::Key_Right, Qt::ShiftModifier);
            break;
        case Action::CtrlShiftEnd:
            QTest::keyClick(&field, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(&field, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case Action::MouseDrag:
            QTest::mousePress(view, Qt::LeftButton, {}, pointAt(field, 1));
            QTest::mouseMove(view, pointAt(field, 3));
            QTest::mouseMove(view, pointAt(field, 4));
            QTest::mouseRelease(view, Qt::LeftButton, {}, pointAt(field, 4));
            break;
        case Action::DoubleClick:
            QTest::mouseDClick(view, Qt::LeftButton, {}, pointAt(field, 1));
            break;
        case Action::SelectAll:
            QTest::keySequence(&field, QKeySequence::SelectAll);
            break;
        case Action::FocusOutAndIn:
            placeCursor(field, 4, 1);
            elsewhere.show();
            elsewhere.setFocus();
            field.setFocus();
            break;
        case Action::BackspaceOnMark:
        case Action::Undo:
        case Action::Redo:
            placeCursor(field, 3);
            QTest::keyClick(&field, Qt::Key_Backspace);
            if (action != Action::BackspaceOnMark)
                QTest::keySequence(&field, QKeySequence::Undo);
            if (action == Action::Redo)
                QTest::keySequence(&field, QKeySequence::Redo);
            break;
        case Action::BackspaceBeside:
            placeCursor(field, 2);
            QTest::keyClick(&field, Qt::Key_Backspace);
            break;
        case Action::DeleteOnMark:
            placeCursor(field, 2);
            QTest::keyClick(&field, Qt::Key_Delete);
            break;
        case Action::DeleteBeside:
            placeCursor(field, 3);
            QTest::keyClick(&field, Qt::Key_Delete);
            break;
        case Action::PasteAtMark:
            field.selectAll();
            field.copy();
            placeCursor(field, 2);
            QTest::keySequence(&field, QKeySequence::Paste);
            break;
        case Action::TypeGlyphBeside:
            placeCursor(field, 3);
            typeCharacters(&field, glyph);
            break;
        case Action::TypeOverSelection:
            placeCursor(field, 4, 2);
            typeCharacters(&field, QStringLiteral("z"));
            break;
        }

        QCOMPARE(field.text(), after);
        if (!copied.isNull())
            QCOMPARE(::copied(field), copied);
        // What the field shows is what it keeps.
        field.selectAll();
        QCOMPARE(::copied(field), after);
    }

    void lineBreakShowsAsOneBreakEvenWhenWrittenInHalves() {
        CodeUnitEdit field;
        field.append(QStringLiteral("a\r"));
        field.append(QStringLiteral("\nb"));
        QCOMPARE(field.document()->blockCount(), 2);
        QCOMPARE(field.document()->toPlainText(), QStringLiteral("a\nb"));
        field.setText(QStringLiteral("a\rb"));
        QCOMPARE(field.document()->toPlainText(), QStringLiteral("a\u240db"));
    }

    void secondHalfJoinsItsFirstAcrossAnEmptiedLine() {
        CodeUnitEdit field;
        field.resize(60, 47);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        const QString first = QString(200, QLatin1Char('w')) + QStringLiteral("\r");
        field.setText(first);
        // The user empties the last wrapped line: a line block that stands for no text.
        QTextCursor cursor(field.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock(field.document()->lastBlock().blockFormat());
        QCOMPARE(field.text(), first);

        field.append(QStringLiteral("\nz"));
        field.moveCursor(QTextCursor::End);
        QTest::keyClicks(&field, QStringLiteral("q")); // the text is read back from the display
        QCOMPARE(field.text(), first + QStringLiteral("\nzq"));
    }

    void userTypingIsKept() {
        CodeUnitEdit field;
        field.setText(QStringLiteral("x\r"));
        field.moveCursor(QTextCursor::End);
        QTest::keyClicks(&field, QStringLiteral("ab c"));
        QTest::keyClick(&field, Qt::Key_Return);
        QTest::keyClicks(&field, QStringLiteral("d"));
        QCOMPARE(field.text(), QStringLiteral("x\rab c\r\nd"));
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), QStringLiteral("x\rab c"));
        field.undo();
        QCOMPARE(field.text(), QStringLiteral("x\rab c\r\n"));
        field.setText(QStringLiteral("new"));
        field.undo(); // a text set by the program is where the undo history starts
        QCOMPARE(field.text(), QStringLiteral("new"));
    }

    // Text from another program, pasted or dropped, keeps every code unit: its line breaks stay
    // in whatever form they come, while a break typed with Enter is CR LF.
    void textFromOtherProgramsKeepsItsLineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("LF") << QStringLiteral("Привет\nмир");
        QTest::newRow("CR LF") << QStringLiteral("Привет\r\nмир");
        QTest::newRow("lone CR") << QStringLiteral("Привет\rмир");
        QTest::newRow("all three, one at the end") << QStringLiteral("a\nb\rc\r\nd\n");
    }
    void textFromOtherProgramsKeepsItsLineBreaks() {
        QFETCH(QString, text);
        CodeUnitEdit pasted;
        QApplication::clipboard()->setText(text);
        pasted.paste();
        QCOMPARE(pasted.text(), text);

        struct DropTarget : CodeUnitEdit {
            using CodeUnitEdit::dropEvent;
        } dropped;
        QMimeData mime;
        mime.setText(text);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        dropped.dropEvent(&drop);
        QCOMPARE(dropped.text(), text);
    }

    void appendLaysOutOnlyTheLastLine() {
        CodeUnitEdit field;
        field.resize(346, 47);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        const QString long_ = QString(20000, QChar(0x0436));
        field.setText(long_);
        QVERIFY(field.document()->blockCount() > 100);
        const int end = field.document()->characterCount() - 1;
        int changedAt = -1, removed = -1, added = -1;
        connect(field.document(), &QTextDocument::contentsChange, this, [&](int p, int r, int a) {
            changedAt = p;
            removed = r;
            added = a;
        });
        field.append(QStringLiteral("y"));
        QCOMPARE(changedAt, end);
        QCOMPARE(removed, 0);
        QCOMPARE(added, 1);
        QVERIFY(field.document()->lastBlock().length() < 100);
        QCOMPARE(field.text(), long_ + QStringLiteral("y"));

        // A new width lays the text out anew and keeps it whole.
        const int blocks = field.document()->blockCount();
        field.resize(200, 47);
        QTRY_VERIFY(field.document()->blockCount() > blocks);
        QCOMPARE(field.text(), long_ + QStringLiteral("y"));
        field.selectAll();
        field.copy();
        CodeUnitEdit pasted;
        pasted.resize(346, 47);
        pasted.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pasted));
        pasted.paste();
        QCOMPARE(pasted.text(), field.text());
        QVERIFY(pasted.document()->blockCount() > 100);
        pasted.undo();
        QCOMPARE(pasted.text(), QString());
    }

    void hugePasteIsKeptExactly() {
        CodeUnitEdit field;
        field.resize(369, 43);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QString huge;
        const QString units = QStringLiteral("абв где ABC\t") + QChar(0) + QChar(0xd800);
        while (huge.size() < 512 * 1024) // 1 MiB of UTF-16
            huge += units.at(huge.size() % units.size()) +
                    QStringLiteral("\r\n").left(huge.size() % 7 == 0 ? 2 : 0);
        CodeUnitEdit source;
        source.setText(huge);
        source.selectAll();
        source.copy();
        field.paste();
        QCOMPARE(field.text().size(), huge.size());
        QVERIFY(field.text() == huge);
    }

    void editsAcrossWrappedLinesActOnText() {
        CodeUnitEdit field;
        field.resize(120, 47);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setText(QString(100, QLatin1Char('w')) + QStringLiteral("\r\nend"));
        QTextCursor cursor = field.textCursor();
        cursor.setPosition(field.document()->firstBlock().next().position());
        field.setTextCursor(cursor); // the start of the second line of the first paragraph
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), QString(99, QLatin1Char('w')) + QStringLiteral("\r\nend"));
        QTest::keyClick(&field, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(field.text().count(QStringLiteral("\r\n")), 2);

        // Enter over a selection inside a wrapped line replaces it with a line break.
        cursor.setPosition(field.document()->firstBlock().next().position() + 1);
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        field.setTextCursor(cursor);
        const qsizetype before = field.text().size();
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(field.text().count(QStringLiteral("\r\n")), 3);
        QCOMPARE(field.text().size(), before + 1);
    }

    // Word and character keys act on the text as in a field that keeps a paragraph in one block,
    // also at a wrapped line's end and start, where this field's lines are blocks of their own:
    // from every place in a wrapped text, the text and the selection they leave are the same.
    void wordAndCharacterKeysActAsWithoutWrapping_data() {
        QTest::addColumn<QKeySequence::StandardKey>("key");
        QTest::newRow("next word") << QKeySequence::MoveToNextWord;
        QTest::newRow("previous word") << QKeySequence::MoveToPreviousWord;
        QTest::newRow("select next word") << QKeySequence::SelectNextWord;
        QTest::newRow("select previous word") << QKeySequence::SelectPreviousWord;
        QTest::newRow("delete end of word") << QKeySequence::DeleteEndOfWord;
        QTest::newRow("delete start of word") << QKeySequence::DeleteStartOfWord;
        QTest::newRow("next character") << QKeySequence::MoveToNextChar;
        QTest::newRow("previous character") << QKeySequence::MoveToPreviousChar;
        QTest::newRow("select next character") << QKeySequence::SelectNextChar;
        QTest::newRow("select previous character") << QKeySequence::SelectPreviousChar;
    }
    void wordAndCharacterKeysActAsWithoutWrapping() {
        QFETCH(QKeySequence::StandardKey, key);
        const QString text = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota");
        CodeUnitEdit field;
        field.resize(120, 200);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QPlainTextEdit plain;
        plain.setLineWrapMode(QPlainTextEdit::NoWrap);
        field.setText(text);
        QVERIFY(field.document()->blockCount() > 3); // the text wraps
        // Every block but the first continues a line: a block starts where its text starts.
        const auto offsetOf = [&](int position) {
            return position - field.document()->findBlock(position).blockNumber();
        };
        for (int block = 0; block < field.document()->blockCount(); ++block) {
            const QTextBlock line = field.document()->findBlockByNumber(block);
            for (const int position : {line.position(), line.position() + line.length() - 1}) {
                field.setText(text);
                placeCursor(field, position);
                plain.setPlainText(text);
                QTextCursor cursor(plain.document());
                cursor.setPosition(offsetOf(position));
                plain.setTextCursor(cursor);
                QTest::keySequence(&field, key);
                QTest::keySequence(&plain, key);
                const QString at = QStringLiteral("from %1").arg(offsetOf(position));
                QVERIFY2(field.text() == plain.toPlainText(),
                         qPrintable(at + QLatin1Char(' ') + field.text() + QLatin1Char('/') +
                                    plain.toPlainText()));
                QVERIFY2(offsetOf(field.textCursor().anchor()) == plain.textCursor().anchor(),
                         qPrintable(at));
                QVERIFY2(offsetOf(field.textCursor().position()) == plain.textCursor().position(),
                         qPrintable(at));
            }
        }
    }

    // A selection of nothing but a wrapped line's end copies and cuts nothing: the clipboard
    // keeps what it held.
    void emptySelectionLeavesTheClipboard() {
        CodeUnitEdit field;
        field.resize(120, 200);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setText(QStringLiteral("alpha beta gamma delta epsilon zeta"));
        const QTextBlock first = field.document()->firstBlock();
        QVERIFY(first.next().isValid());
        for (const QKeySequence::StandardKey key : {QKeySequence::Copy, QKeySequence::Cut}) {
            QApplication::clipboard()->setText(QStringLiteral("kept"));
            placeCursor(field, first.next().position(), first.position() + first.length() - 1);
            QTest::keySequence(&field, key);
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
            QCOMPARE(field.text(), QStringLiteral("alpha beta gamma delta epsilon zeta"));
        }
    }

    // A new layout and the program's writing to another field leave the history as it was.
    void historyOutlivesLayoutsAndOtherFieldsWrites_data() {
        QTest::addColumn<int>("event");
        QTest::newRow("resize") << 0;
        QTest::newRow("text set in another field") << 1;
        QTest::newRow("program write to another field") << 2;
    }
    void historyOutlivesLayoutsAndOtherFieldsWrites() {
        QFETCH(int, event);
        CodeUnitEdit field, other;
        field.resize(300, 60);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setText(QString(60, QLatin1Char('w')));
        field.moveCursor(QTextCursor::End);
        QTest::keyClicks(&field, QStringLiteral("xy"));
        switch (event) {
        case 0: {
            const int blocks = field.document()->blockCount();
            field.findChild<QTimer *>()->setInterval(0); // lays out at once
            field.resize(100, 60);
            QTRY_VERIFY(field.document()->blockCount() > blocks);
            break;
        }
        case 1:
            other.setText(QStringLiteral("elsewhere"));
            break;
        default: {
            CodeUnitEdit::ProgramWrite write(other);
            other.setText(QString());
            other.append(QStringLiteral("elsewhere"));
            break;
        }
        }
        QTest::keySequence(&field, QKeySequence::Undo);
        QCOMPARE(field.text(), QString(60, QLatin1Char('w')));
        QTest::keySequence(&field, QKeySequence::Redo);
        QCOMPARE(field.text(), QString(60, QLatin1Char('w')) + QStringLiteral("xy"));
    }

    // What a run writes, and what the user types meanwhile, is one step: undo brings back the text
    // from before the run, redo the text at its end.
    void programWriteIsOneStep() {
        CodeUnitEdit field;
        field.resize(200, 60);
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setText(QStringLiteral("old"));
        field.moveCursor(QTextCursor::End);
        QTest::keyClicks(&field, QStringLiteral("!"));
        field.beginProgramWrite();
        field.setText(QString());
        for (const QChar unit : QStringLiteral("cipher\r\ntext"))
            field.append(QString(unit));
        field.moveCursor(QTextCursor::Start);
        QTest::keyClicks(&field, QStringLiteral("u"));
        QTest::keySequence(&field, QKeySequence::Undo); // waits for the run's end
        field.append(QStringLiteral("."));
        field.endProgramWrite();
        const QString written = QStringLiteral("ucipher\r\ntext.");
        QCOMPARE(field.text(), written);

        QTest::keySequence(&field, QKeySequence::Undo);
        QCOMPARE(field.text(), QStringLiteral("old!"));
        QTest::keySequence(&field, QKeySequence::Redo);
        QCOMPARE(field.text(), written);
        chooseFromMenu(field, "&Undo");
        QCOMPARE(field.text(), QStringLiteral("old!"));
        chooseFromMenu(field, "&Redo");
        QCOMPARE(field.text(), written);
        QTest::keySequence(&field, QKeySequence::Undo);
        QTest::keySequence(&field, QKeySequence::Undo); // the user's own step before the run
        QCOMPARE(field.text(), QStringLiteral("old"));
        field.redo();
        field.redo();
        QCOMPARE(field.text(), written);
    }

    // Characters the document would turn into something else are kept when typed, as when
    // pasted.
    void typedCharactersStayThemselves_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("paragraph separator") << QStringLiteral("\u2029");
        QTest::newRow("line separator") << QStringLiteral("\u2028");
        QTest::newRow("object replacement") << QStringLiteral("\ufffc");
    }
    void typedCharactersStayThemselves() {
        QFETCH(QString, typed);
        CodeUnitEdit byKey, byInputMethod, pasted;
        typeCharacters(&byKey, QStringLiteral("a") + typed + QStringLiteral("b"));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("a") + typed + QStringLiteral("b"));
        QApplication::sendEvent(&byInputMethod, &commit);
        QApplication::clipboard()->setText(QStringLiteral("a") + typed + QStringLiteral("b"));
        pasted.paste();
        for (CodeUnitEdit *field : {&byKey, &byInputMethod}) {
            QCOMPARE(field->text(), QStringLiteral("a") + typed + QStringLiteral("b"));
            // shown as the pasted copy is: one line, the mark in the middle
            QCOMPARE(field->document()->toPlainText(), pasted.document()->toPlainText());
        }
    }

    void reportsEveryChange() {
        CodeUnitEdit field;
        int changes = 0;
        connect(&field, &CodeUnitEdit::changed, this, [&] { ++changes; });
        field.setText(QStringLiteral("a"));
        field.append(QStringLiteral("b"));
        QTest::keyClicks(&field, QStringLiteral("c"));
        QCOMPARE(changes, 3);
    }
};

QTEST_MAIN(CodeUnitEditTest)
#include "tst_codeunitedit.moc"
