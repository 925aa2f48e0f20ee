#include "window/KeyField.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

namespace {
// A drop arrives from the drag manager, which a test has none of; the field's handler is called
// as it would call it.
struct DropTarget : KeyField {
    using KeyField::dropEvent;
};
} // namespace

class KeyFieldTest : public QObject {
    Q_OBJECT

private slots:
    void pastedTextLosesRepeatsThenTheLimitApplies_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("repeats within the paste") << ""
                                                  << "abcabd"
                                                  << "abcd";
        QTest::newRow("characters already there") << "ab"
                                                  << "bxa"
                                                  << "abx";
        QTest::newRow("case matters") << "a"
                                      << "Aa"
                                      << "aA";
        QTest::newRow("limit after the filter") << "abc"
                                                << "aaaaaaaaaaaadefghijklm"
                                                << "abcdefghij";
        QTest::newRow("nothing new") << "abc"
                                     << "cba"
                                     << "abc";
    }
    void pastedTextLosesRepeatsThenTheLimitApplies() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);

        KeyField byKeyboard;
        byKeyboard.setText(before);
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(&byKeyboard, QKeySequence::Paste);
        QCOMPARE(byKeyboard.text(), after);

        DropTarget byDrop;
        byDrop.setText(before);
        QMimeData mime;
        mime.setText(pasted);
        QDropEvent drop(QPointF(byDrop.width() - 1, 5), Qt::CopyAction | Qt::MoveAction, &mime,
                        Qt::LeftButton, Qt::NoModifier);
        byDrop.dropEvent(&drop);
        QCOMPARE(byDrop.text(), after);
        QCOMPARE(drop.dropAction(), Qt::CopyAction);

        KeyField byInputMethod;
        byInputMethod.setText(before);
        QInputMethodEvent commit;
        commit.setCommitString(pasted);
        QApplication::sendEvent(&byInputMethod, &commit);
        QCOMPARE(byInputMethod.text(), after);
    }

    void typedCharacterGoesThroughTheFilter() {
        KeyField field;
        field.setKeyPressFilter([](QChar &key) {
            if (key == QLatin1Char('x'))
                key = QChar();
        });
        QTest::keyClicks(&field, QStringLiteral("axb"));
        QCOMPARE(field.text(), QStringLiteral("ab"));
    }
};

QTEST_MAIN(KeyFieldTest)
#include "tst_keyfield.moc"
