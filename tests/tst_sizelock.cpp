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
};

QTEST_MAIN(SizeLockTest)
#include "tst_sizelock.moc"
