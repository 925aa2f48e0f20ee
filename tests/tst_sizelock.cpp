// The size lock follows every change of a key field's text, whatever brought it.

#include "WindowFixture.h"

#include "fields/FieldMenu.h"
#include "fields/KeyField.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

enum class Source {
    Typing,
    ShortcutPaste,
    MenuPaste,
    MiddleButtonPaste,
    Drop,
    Undo,
    Redo,
    MenuUndo
};

} // namespace

Q_DECLARE_METATYPE(Source)

namespace {

// Chooses an action of the field's context menu, as a click on it would.
void chooseFromMenu(KeyField *field, const char *caption) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &event);
    QMenu *menu = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *candidate = qobject_cast<QMenu *>(widget); candidate && candidate->isVisible())
            menu = candidate;
    QVERIFY(menu);
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions())
        if (isStandardAction(action, "QLineEdit", caption))
            chosen = action;
    QVERIFY(chosen);
    QVERIFY(chosen->isEnabled());
    chosen->trigger();
    menu->close();
}

// A drop arrives from the drag manager, which a test has none of; the field's handler is called
// as it would call it.
struct DropTarget : KeyField {
    using KeyField::dropEvent;
};

} // namespace

class SizeLockTest : public QObject, WindowFixture {
    Q_OBJECT

    KeyField *key() const { return WindowFixture::key("encode_key"); }
    bool locked() { return !slider("matrix_x")->isEnabled() && !slider("matrix_y")->isEnabled(); }

private slots:
    void init() {
        QVERIFY(openWindow());
        key()->setFocus();
    }
    void cleanup() { closeWindow(); }

    // Each source brings the key "abcd", or, for the undoing ones, empties it.
    void lockFollowsEverySource_data() {
        QTest::addColumn<Source>("source");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("typing") << Source::Typing << false;
        QTest::newRow("paste by shortcut") << Source::ShortcutPaste << false;
        QTest::newRow("paste from the context menu") << Source::MenuPaste << false;
        QTest::newRow("paste with the middle button") << Source::MiddleButtonPaste << false;
        QTest::newRow("drop") << Source::Drop << false;
        QTest::newRow("undo by shortcut") << Source::Undo << true;
        QTest::newRow("redo by shortcut") << Source::Redo << false;
        QTest::newRow("undo from the context menu") << Source::MenuUndo << true;
    }
    void lockFollowsEverySource() {
        QFETCH(Source, source);
        QFETCH(bool, emptied);
        const QString text = QStringLiteral("abcd");
        QApplication::clipboard()->setText(text);
        if (emptied || source == Source::Redo) {
            QTest::keyClicks(key(), text);
            QVERIFY(locked());
        }
        switch (source) {
        case Source::Typing:
            QTest::keyClicks(key(), text);
            break;
        case Source::ShortcutPaste:
            QTest::keySequence(key(), QKeySequence::Paste);
            break;
        case Source::MenuPaste:
            chooseFromMenu(key(), "&Paste");
            break;
        case Source::MiddleButtonPaste:
            if (!QApplication::clipboard()->supportsSelection())
                QSKIP("the platform has no selection to paste");
            QApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(key(), Qt::MiddleButton);
            break;
        case Source::Drop: {
            QMimeData mime;
            mime.setText(text);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            (key()->*(&DropTarget::dropEvent))(&drop);
            break;
        }
        case Source::Undo:
            QTest::keySequence(key(), QKeySequence::Undo);
            break;
        case Source::Redo:
            QTest::keySequence(key(), QKeySequence::Undo);
            QVERIFY(!locked());
            slider("matrix_x")->setValue(7);
            QTest::keySequence(key(), QKeySequence::Redo);
            break;
        case Source::MenuUndo:
            chooseFromMenu(key(), "&Undo");
            break;
        }
        QCOMPARE(key()->text(), emptied ? QString() : text);
        QCOMPARE(locked(), !emptied);
        if (!emptied) {
            QCOMPARE(slider("matrix_x")->value(), 4);
            QCOMPARE(slider("matrix_y")->value(), 4);
        }
    }

    // Nothing but a change of a key's text moves the lock: not the Tab that takes the focus into
    // the other key field, nor the other key typed and erased, nor a key that a search wrote
    // there. A key erased hands the table to the other key while it stands.
    void lockHoldsWhileAKeyStands_data() {
        QTest::addColumn<QString>(
            "otherKey"); // in «Ключ криптограммы» first, as a search writes it
        QTest::addColumn<int>("tabs"); // pressed after "abcd" is typed into «Ключ»
        QTest::addColumn<QString>("typedAndErased"); // in «Ключ криптограммы»
        QTest::addColumn<bool>("keyErased");         // «Ключ» emptied at the end
        QTest::addColumn<int>("side");               // 0: unlocked
        QTest::newRow("four tabs away from the key") << "" << 4 << "" << false << 4;
        QTest::newRow("the other key typed and erased") << "" << 0 << "xy" << false << 4;
        QTest::newRow("a search's key, then a key and two tabs") << "0" << 2 << "" << false << 4;
        QTest::newRow("the key erased, the other standing") << "xy" << 0 << "" << true << 2;
        QTest::newRow("both erased") << "" << 0 << "xy" << true << 0;
    }
    void lockHoldsWhileAKeyStands() {
        QFETCH(QString, otherKey);
        QFETCH(int, tabs);
        QFETCH(QString, typedAndErased);
        QFETCH(bool, keyErased);
        QFETCH(int, side);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        KeyField *other = WindowFixture::key("decode_key");
        other->insert(otherKey);
        key()->setFocus();
        QTest::keyClicks(key(), QStringLiteral("abcd"));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(other, typedAndErased);
        for (int i = 0; i < typedAndErased.size(); ++i)
            QTest::keyClick(other, Qt::Key_Backspace);
        for (int i = 0; keyErased && i < 4; ++i)
            QTest::keyClick(key(), Qt::Key_Backspace);
        QCOMPARE(locked(), side > 0);
        if (side > 0) {
            QCOMPARE(slider("matrix_x")->value(), side);
            QCOMPARE(slider("matrix_y")->value(), side);
        }
    }
};

QTEST_MAIN(SizeLockTest)
#include "tst_sizelock.moc"
