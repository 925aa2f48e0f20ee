#include "fields/KeyField.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {

// A key press as a keyboard delivers it, with the text it carries.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

} // namespace

Q_DECLARE_METATYPE(QVector<Press>)

namespace {

Press withCtrl(Qt::Key key) {
    return {key, Qt::ControlModifier, QString(QChar(key).toLower())};
}

// The platform's own shortcut for a standard action, carrying its letter as Qt Test gives it.
Press shortcut(QKeySequence::StandardKey action) {
    const QKeyCombination combination = QKeySequence::keyBindings(action).front()[0];
    return {combination.key(), combination.keyboardModifiers(),
            QString(QChar(combination.key()).toLower())};
}

// A drop arrives from the drag manager, which a test has none of; the field's handler is called
// as it would call it.
struct DropTarget : KeyField {
    using KeyField::dropEvent;
};
} // namespace

class KeyFieldTest : public QObject {
    Q_OBJECT

private slots:
    // A paste or a drop that the limit cuts short says how much of it came in: `cut` is "taken
    // of offered", in code units of the characters that repeat nothing.
    void pastedTextLosesRepeatsThenTheLimitApplies_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("cut");
        QTest::newRow("repeats within the paste") << ""
                                                  << "abcabd"
                                                  << "abcd"
                                                  << "";
        QTest::newRow("characters already there") << "ab"
                                                  << "bxa"
                                                  << "abx"
                                                  << "";
        QTest::newRow("case matters") << "a"
                                      << "Aa"
                                      << "aA"
                                      << "";
        QTest::newRow("limit after the filter") << "abc"
                                                << "aaaaaaaaaaaadefghijklm"
                                                << "abcdefghij"
                                                << "7 of 10";
        QTest::newRow("fourteen into an empty field") << ""
                                                      << "абвгдеёжзийклм"
                                                      << "абвгдеёжзи"
                                                      << "10 of 14";
        QTest::newRow("nothing new") << "abc"
                                     << "cba"
                                     << "abc"
                                     << "";
        // 😀 is D83D DE00, 😁 D83D DE01: a character whose halves would repeat goes whole.
        const QString grinning = QString::fromUcs4(U"\U0001F600");
        const QString beaming = QString::fromUcs4(U"\U0001F601");
        QTest::newRow("pairs sharing a first half") << "" << grinning + beaming << grinning << "";
        QTest::newRow("pair sharing a half with the field") << "a" + grinning << beaming + "b"
                                                            << "a" + grinning + "b"
                                                            << "";
        QTest::newRow("pair whose half is in the field alone")
            << QString(QChar(0xde01)) << beaming + "c" << QString(QChar(0xde01)) + "c"
            << "";
        QTest::newRow("limit falls inside a pair") << "abcdefghi" << grinning << "abcdefghi"
                                                   << "0 of 2";
        QTest::newRow("pair fills the field") << "abcdefgh" << grinning + "x"
                                              << "abcdefgh" + grinning << "2 of 3";
    }
    void pastedTextLosesRepeatsThenTheLimitApplies() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(QString, cut);
        const auto cuts = [](const QSignalSpy &spy) {
            return spy.isEmpty() ? QString()
                                 : QStringLiteral("%1 of %2")
                                       .arg(spy.last().at(0).toInt())
                                       .arg(spy.last().at(1).toInt());
        };

        KeyField byKeyboard;
        byKeyboard.setText(before);
        QSignalSpy pasteCut(&byKeyboard, &KeyField::cutShort);
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(&byKeyboard, QKeySequence::Paste);
        QCOMPARE(byKeyboard.text(), after);
        QCOMPARE(cuts(pasteCut), cut);

        DropTarget byDrop;
        byDrop.setText(before);
        QSignalSpy dropCut(&byDrop, &KeyField::cutShort);
        QMimeData mime;
        mime.setText(pasted);
        QDropEvent drop(QPointF(byDrop.width() - 1, 5), Qt::CopyAction | Qt::MoveAction, &mime,
                        Qt::LeftButton, Qt::NoModifier);
        byDrop.dropEvent(&drop);
        QCOMPARE(byDrop.text(), after);
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        QCOMPARE(cuts(dropCut), cut);

        KeyField byInputMethod;
        byInputMethod.setText(before);
        QInputMethodEvent commit;
        commit.setCommitString(pasted);
        QApplication::sendEvent(&byInputMethod, &commit);
        QCOMPARE(byInputMethod.text(), after);
    }

    // Shortcuts and editing keys are not typed characters: the repeat filter never sees them,
    // whatever text they carry and whatever the field holds.
    void editingKeysAndShortcutsAlwaysWork_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("typed"); // typed, so that there is something to undo
        QTest::addColumn<QVector<Press>>("presses");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("clipboard");
        const Press x{Qt::Key_X, Qt::NoModifier, QStringLiteral("x")};
        QTest::newRow("select all")
            << "abc" << false << QVector<Press>{withCtrl(Qt::Key_A), x} << "x" << QString();
        QTest::newRow("copy") << "cab" << false
                              << QVector<Press>{withCtrl(Qt::Key_A), withCtrl(Qt::Key_C)} << "cab"
                              << "cab";
        QTest::newRow("cut") << "xab" << false
                             << QVector<Press>{withCtrl(Qt::Key_A), withCtrl(Qt::Key_X)} << ""
                             << "xab";
        QTest::newRow("undo") << "zq" << true << QVector<Press>{shortcut(QKeySequence::Undo)} << ""
                              << QString();
        QTest::newRow("redo") << "y" << true
                              << QVector<Press>{{Qt::Key_Home, Qt::NoModifier, QString()},
                                                {Qt::Key_Q, Qt::NoModifier, QStringLiteral("q")},
                                                shortcut(QKeySequence::Undo),
                                                shortcut(QKeySequence::Redo)}
                              << "qy" << QString();
        QTest::newRow("backspace over a pasted control character")
            << "ab\b" << false
            << QVector<Press>{{Qt::Key_End, Qt::NoModifier, QString()},
                              {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")}}
            << "ab" << QString();
        QTest::newRow("delete before a pasted control character")
            << "\x7f"
               "ab"
            << false
            << QVector<Press>{{Qt::Key_Home, Qt::NoModifier, QString()},
                              {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")}}
            << "ab" << QString();
    }
    void editingKeysAndShortcutsAlwaysWork() {
        QFETCH(QString, start);
        QFETCH(bool, typed);
        QFETCH(QVector<Press>, presses);
        QFETCH(QString, after);
        QFETCH(QString, clipboard);
        KeyField field;
        if (typed)
            QTest::keyClicks(&field, start);
        else
            field.setText(start);
        QApplication::clipboard()->clear();
        for (const Press &press : presses)
            QTest::sendKeyEvent(QTest::Click, &field, press.key, press.text, press.modifiers);
        QCOMPARE(field.text(), after);
        if (!clipboard.isNull())
            QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    // A character outside the Basic Multilingual Plane is typed as both its halves at once.
    void typedPairIsTakenOrRefusedWhole() {
        KeyField field;
        for (const char32_t character : {U'\U0001F600', U'\U0001F601', U'\U0001D11E'})
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown,
                                QString::fromUcs4(&character, 1), Qt::NoModifier);
        QCOMPARE(field.text(), QString::fromUcs4(U"\U0001F600\U0001D11E"));
    }

    // What new text replaces is not repeated by it: a paste or a typed character over a selection
    // may bring back what the selection held. A refusal leaves the field and its selection as
    // they were.
    void selectionIsReplacedNotRepeated_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");
        const QString grinning = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("paste over the whole key") << "ключ" << 0 << 4 << false << "чуло"
                                                  << "чуло" << false;
        QTest::newRow("paste of mixed characters") << "9aZёЁя1Жb0" << 0 << 10 << false << "ёЖz1!"
                                                   << "ёЖz1!" << false;
        QTest::newRow("paste repeating outside the selection") << "abc" << 1 << 1 << false << "ab"
                                                               << "abc" << false;
        QTest::newRow("paste of repeats alone") << "abc" << 1 << 1 << false << "ca"
                                                << "abc" << true;
        QTest::newRow("typed over itself") << "abc" << 0 << 1 << true << "a"
                                           << "abc" << false;
        QTest::newRow("typed repeat of the rest") << "abc" << 0 << 1 << true << "b"
                                                  << "abc" << true;
        QTest::newRow("typed pair over itself")
            << "a" + grinning << 1 << 2 << true << grinning << "a" + grinning << false;
        QTest::newRow("typed pair repeating the rest")
            << grinning + "b" << 2 << 1 << true << grinning << grinning + "b" << true;
        QTest::newRow("typed into a full field, a repeat") << "abcdefghij" << 9 << 1 << true << "a"
                                                           << "abcdefghij" << true;
        QTest::newRow("typed into a full field, replacing") << "abcdefghij" << 9 << 1 << true << "z"
                                                            << "abcdefghiz" << false;
    }
    void selectionIsReplacedNotRepeated() {
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, typed);
        QFETCH(QString, incoming);
        QFETCH(QString, after);
        QFETCH(bool, refused);
        KeyField field;
        field.setText(before);
        field.setSelection(start, length);
        if (typed) {
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, incoming, Qt::NoModifier);
        } else {
            QApplication::clipboard()->setText(incoming);
            QTest::keySequence(&field, QKeySequence::Paste);
        }
        QCOMPARE(field.text(), after);
        if (refused) {
            QCOMPARE(field.selectionStart(), start);
            QCOMPARE(field.selectionLength(), length);
        }
    }
};

QTEST_MAIN(KeyFieldTest)
#include "tst_keyfield.moc"
