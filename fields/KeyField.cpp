#include "KeyField.h"

#include "FieldMenu.h"
#include "TypedText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

KeyField::KeyField(QWidget *parent) : QLineEdit(parent) {
    setMaxLength(kMaxLength);
    setAcceptDrops(true);
}

// What a new character must not repeat: the field's text less the selection it replaces.
QString KeyField::keptText() const {
    QString kept = text();
    if (hasSelectedText())
        kept.remove(selectionStart(), selectionLength());
    return kept;
}

// The incoming characters that would repeat none of the kept code units nor one another's, a
// surrogate pair taken or refused whole, and no more than the field has room for; `offered`,
// when given, counts the code units of those characters, room or not.
QString KeyField::newCharacters(const QString &incoming, qsizetype *offered) const {
    const QString kept = keptText();
    const qsizetype room = maxLength() - kept.size();
    QString taken;
    QString fresh;
    bool full = false;
    for (qsizetype i = 0; i < incoming.size(); ++i) {
        const qsizetype length = i + 1 < incoming.size() && incoming.at(i).isHighSurrogate() &&
                                         incoming.at(i + 1).isLowSurrogate()
                                     ? 2
                                     : 1;
        const QString character = incoming.mid(i, length);
        i += length - 1;
        const bool repeats = std::any_of(character.cbegin(), character.cend(), [&](QChar unit) {
            return kept.contains(unit) || fresh.contains(unit);
        });
        if (repeats)
            continue;
        fresh += character;
        full = full || taken.size() + character.size() > room;
        if (!full)
            taken += character;
    }
    if (offered)
        *offered = fresh.size();
    return taken;
}

void KeyField::insertFiltered(const QString &incoming) {
    const QString taken = newCharacters(incoming);
    if (!taken.isEmpty())
        insert(taken);
}

// A paste or a drop that the length limit cuts short says so.
void KeyField::insertCounted(const QString &incoming) {
    qsizetype offered = 0;
    const QString taken = newCharacters(incoming, &offered);
    if (!taken.isEmpty())
        insert(taken);
    if (taken.size() < offered)
        emit cutShort(int(taken.size()), int(offered));
}

void KeyField::pasteFrom(QClipboard::Mode mode) {
    if (!isReadOnly())
        insertCounted(QGuiApplication::clipboard()->text(mode));
}

void KeyField::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (!typesText(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // One code unit, or a character outside the Basic Multilingual Plane as its two halves.
    const QString typed = event->text();
    if (typed.size() > 1 || newCharacters(typed).isEmpty()) {
        insertFiltered(typed);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void KeyField::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        if (isStandardAction(action, "QLineEdit", "&Paste")) {
            action->disconnect();
            connect(action, &QAction::triggered, this,
                    [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void KeyField::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void KeyField::dragEnterEvent(QDragEnterEvent *event) {
    if (!isReadOnly() && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void KeyField::dragMoveEvent(QDragMoveEvent *event) {
    if (!isReadOnly() && event->mimeData()->hasText()) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void KeyField::dropEvent(QDropEvent *event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertCounted(event->mimeData()->text());
    // The source keeps its text: what is dropped here may be only part of it.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void KeyField::inputMethodEvent(QInputMethodEvent *event) {
    if (!event->commitString().isEmpty())
        event->setCommitString(newCharacters(event->commitString()), event->replacementStart(),
                               event->replacementLength());
    QLineEdit::inputMethodEvent(event);
}
