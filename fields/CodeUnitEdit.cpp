#include "CodeUnitEdit.h"

#include "ExactText.h"
#include "FieldMarks.h"
#include "FieldMenu.h"
#include "PlainMoves.h"
#include "TypedText.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>

#include <algorithm>

using namespace ExactText;

namespace {

constexpr int kReflowDelayMs = 100;

} // namespace

CodeUnitEdit::CodeUnitEdit(QWidget *parent) : QPlainTextEdit(parent) {
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    m_reflowTimer.setSingleShot(true);
    m_reflowTimer.setInterval(kReflowDelayMs);
    connect(&m_reflowTimer, &QTimer::timeout, this, &CodeUnitEdit::reflow);
    // The document keeps no history: the field keeps its own, of the exact text.
    document()->setUndoRedoEnabled(false);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { m_kinds.changed(position, added); });
    connect(document(), &QTextDocument::contentsChanged, this, &CodeUnitEdit::userEdited);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeUnitEdit::rememberSelection);
    connect(this, &QPlainTextEdit::selectionChanged, this, &CodeUnitEdit::rememberSelection);
    new MarkSpacer(document());
}

void CodeUnitEdit::setText(const QString &text) {
    if (!m_history.inGroup())
        m_history.clear();
    m_text = text;
    reflow();
    emit changed();
}

void CodeUnitEdit::beginProgramWrite() {
    m_history.beginGroup(m_text);
}

void CodeUnitEdit::endProgramWrite() {
    m_history.endGroup(m_text);
}

void CodeUnitEdit::undo() {
    walkHistory(true);
}

void CodeUnitEdit::redo() {
    walkHistory(false);
}

// One step back or forward in the history, once the field has said that it is about to edit.
void CodeUnitEdit::walkHistory(bool back) {
    if (m_history.inGroup() || isReadOnly())
        return;
    emit aboutToEdit();
    if (back ? !m_history.canUndo() : !m_history.canRedo())
        return;
    const EditHistory::Edit edit = back ? m_history.undo() : m_history.redo();
    const QString &gone = back ? edit.inserted : edit.removed;
    replaceExact(edit.at, gone.size(), back ? edit.removed : edit.inserted);
}

// Replaces code units of the exact text and shows the result, the cursor after the new text.
void CodeUnitEdit::replaceExact(qsizetype at, qsizetype length, const QString &text) {
    m_text.replace(at, length, text);
    const int end = int(at + text.size());
    layOut(end, end);
    emit changed();
    emit edited();
}

void CodeUnitEdit::chop(qsizetype length) {
    if (length <= 0)
        return;
    m_text.chop(length);
    m_placing = true;
    layOut(m_kept.anchor(int(m_text.size())), m_kept.position(int(m_text.size())));
    m_placing = false;
    emit changed();
}

void CodeUnitEdit::rememberSelection() {
    if (m_placing || m_writing)
        return;
    const QTextCursor cursor = textCursor();
    m_kept.remember(exactOffset(cursor.anchor()), exactOffset(cursor.position()),
                    int(m_text.size()));
}

void CodeUnitEdit::append(const QString &text) {
    if (text.isEmpty())
        return;
    const int anchorBefore = textCursor().anchor();
    const int positionBefore = textCursor().position();
    writeAsProgram([&] {
        QTextCursor cursor(document());
        appendFlowing(cursor, m_text.isEmpty() ? QChar() : m_text.back(), text);
    });
    m_text += text;
    // The cursor and the selection stay where the user put them.
    const QTextCursor now = textCursor();
    if (now.anchor() != anchorBefore || now.position() != positionBefore) {
        m_placing = true;
        setTextCursor(between(*document(), m_kept.anchor(int(m_text.size())),
                              m_kept.position(int(m_text.size()))));
        m_placing = false;
    }
    emit changed();
}

void CodeUnitEdit::keyPressEvent(QKeyEvent *event) {
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (editsText(event) && !event->matches(QKeySequence::Undo) &&
        !event->matches(QKeySequence::Redo))
        emit aboutToEdit();
    QTextCursor cursor = textCursor();
    // A character deleted across a wrapped line's end; the word keys are worked out below.
    const bool alone = !cursor.hasSelection() && !event->modifiers().testFlag(Qt::ControlModifier);
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (typesText(event) && needsMarks(event->text())) {
        insertExact(event->text());
        return;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Every line break the user types is CR LF, with or without Shift, never a line block.
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    } else if (event->key() == Qt::Key_Backspace && alone && cursor.atBlockStart() &&
               isSoft(cursor.block())) {
        cursor.movePosition(QTextCursor::PreviousCharacter);
        cursor.deletePreviousChar();
    } else if (event->key() == Qt::Key_Delete && alone && cursor.atBlockEnd() &&
               isSoft(cursor.block().next())) {
        cursor.movePosition(QTextCursor::NextCharacter);
        cursor.deleteChar();
    } else if ((event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) &&
               selection(textCursor()).isEmpty()) {
        // A selection of nothing but a wrapped line's end leaves the clipboard as it is.
        event->accept();
        return;
    } else if (moveAsPlainField(event)) {
        return;
    } else {
        const int from = cursor.position();
        const int exactFrom = exactOffset(from);
        m_typing = typesText(event);
        QPlainTextEdit::keyPressEvent(event);
        m_typing = false;
        // A character move that only crossed from a wrapped line's end to the next line's start
        // has not moved in the text: it goes on by one character, as in a field without wrapping.
        const int to = textCursor().position();
        if (PlainMoves::byCharacter(event) && to != from && exactOffset(to) == exactFrom)
            QPlainTextEdit::keyPressEvent(event);
        return;
    }
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool CodeUnitEdit::moveAsPlainField(QKeyEvent *event) {
    const QTextCursor now = textCursor();
    const std::optional<PlainMoves::Move> move =
        PlainMoves::of(event, m_text, exactOffset(now.anchor()), exactOffset(now.position()));
    if (!move)
        return false;
    event->accept();
    if (move->remove && isReadOnly())
        return true;
    QTextCursor shown = between(*document(), move->anchor, move->position);
    if (move->remove)
        shown.removeSelectedText();
    setTextCursor(shown);
    ensureCursorVisible();
    return true;
}

// What an input method commits is written as typed text is.
void CodeUnitEdit::inputMethodEvent(QInputMethodEvent *event) {
    const QString commit = event->commitString();
    if (!isReadOnly() && !commit.isEmpty())
        emit aboutToEdit();
    if (isReadOnly() || !needsMarks(commit)) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    if (event->replacementLength() > 0) {
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        cursor.setPosition(cursor.position() + event->replacementStart());
        cursor.setPosition(cursor.position() + event->replacementLength(), QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
    insertExact(commit);
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&rest);
    event->accept();
}

void CodeUnitEdit::mouseDoubleClickEvent(QMouseEvent *event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    m_clicks.doubleClicked(*event);
}

// A third click soon after a double click selects the whole line of text with its break, however
// many lines it wraps into.
void CodeUnitEdit::mousePressEvent(QMouseEvent *event) {
    QPlainTextEdit::mousePressEvent(event);
    if (m_clicks.isThird(*event))
        setTextCursor(wholeLine(textCursor()));
}

// A move within the field is a change of the exact text: the dragged code units leave their place
// and arrive at the drop's.
void CodeUnitEdit::dropEvent(QDropEvent *event) {
    const bool inside = event->source() == this || event->source() == viewport();
    if (!inside || isReadOnly() || event->dropAction() != Qt::MoveAction ||
        !textCursor().hasSelection()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    emit aboutToEdit();
    QDragLeaveEvent leave; // clears the drop caret
    QPlainTextEdit::dragLeaveEvent(&leave);
    // The field has moved the text itself: the drag must not delete the selection again.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const int start = exactOffset(textCursor().selectionStart());
    const int end = exactOffset(textCursor().selectionEnd());
    const int at = exactOffset(cursorForPosition(event->position().toPoint()).position());
    if (at >= start && at <= end)
        return;
    const QString moved = m_text.mid(start, end - start);
    const QString before = m_text;
    m_text.remove(start, end - start);
    const int to = at > end ? at - (end - start) : at;
    m_text.insert(to, moved);
    m_history.record(before, m_text, false);
    layOut(to, to + int(moved.size()));
    emit changed();
    emit edited();
}

void CodeUnitEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu(event->pos());
    FieldMenu::adjust(*menu, *this, !selection(textCursor()).isEmpty());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CodeUnitEdit::deleteSelection() {
    emit aboutToEdit();
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

// Draws each mark over the room its character takes.
void CodeUnitEdit::paintEvent(QPaintEvent *event) {
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(offset);
        if (box.top() > event->rect().bottom())
            break;
        MarkSpacer::paintMarks(painter, block, box, font());
    }
}

// Soft blocks follow the width they were laid out for; a new width lays the text out anew once
// the resizing stops.
void CodeUnitEdit::resizeEvent(QResizeEvent *event) {
    QPlainTextEdit::resizeEvent(event);
    if (viewport()->width() != m_flowWidth)
        m_reflowTimer.start();
}

QMimeData *CodeUnitEdit::createMimeDataFromSelection() const {
    return toMime(selection(textCursor()));
}

bool CodeUnitEdit::canInsertFromMimeData(const QMimeData *source) const {
    return source->hasText() || !fromMime(*source).isNull();
}

void CodeUnitEdit::insertFromMimeData(const QMimeData *source) {
    emit aboutToEdit();
    const QString exact = fromMime(*source);
    if (!exact.isNull())
        insertExact(exact);
}

// Replaces the selection with exact text, as one step of the user's.
void CodeUnitEdit::insertExact(const QString &exact) {
    QTextCursor cursor = textCursor();
    const QString before = m_text;
    m_writing = true;
    cursor.removeSelectedText();
    insertFlowing(cursor, exact);
    m_writing = false;
    m_text = decode(*document(), 0, document()->characterCount() - 1);
    m_history.record(before, m_text, false);
    emit changed();
    emit edited();
    setTextCursor(cursor);
    joinMetMarks();
    ensureCursorVisible();
}

// Lays the whole text out again at the current width, keeping the cursor and the selection.
void CodeUnitEdit::reflow() {
    const QTextCursor old = textCursor();
    layOut(exactOffset(old.anchor()), exactOffset(old.position()));
}

// Lays the whole text out at the current width and selects from one offset of the exact text to
// another.
void CodeUnitEdit::layOut(int anchor, int position) {
    writeAsProgram([&] {
        QPlainTextEdit::clear();
        QTextCursor cursor(document());
        insertFlowing(cursor, m_text);
    });
    m_kinds.read();
    m_flowWidth = viewport()->width();
    setTextCursor(between(*document(), anchor, position));
    ensureCursorVisible();
}

// The program's own writing: the text it keeps is already up to date.
void CodeUnitEdit::writeAsProgram(const std::function<void()> &write) {
    m_writing = true;
    write();
    m_writing = false;
}

int CodeUnitEdit::exactOffset(int position) const {
    return ExactText::exactOffset(*document(), position);
}

void CodeUnitEdit::userEdited() {
    if (m_kinds.restoring())
        return;
    m_kinds.restore();
    if (m_writing)
        return;
    const QString before = m_text;
    m_text = decode(*document(), 0, document()->characterCount() - 1);
    if (m_text == before)
        return;
    m_history.record(before, m_text, m_typing);
    emit changed();
    emit edited();
    // Once the document has finished the edit that it tells of.
    QMetaObject::invokeMethod(this, &CodeUnitEdit::joinMetMarks, Qt::QueuedConnection);
}

// A lone CR and a lone LF that an edit brought together are one line break from then on, as in
// the text they are, and two surrogate halves one character: the field shows them so, and a
// cursor between them goes after them, so that no edit can act on the one half from the other
// side.
void CodeUnitEdit::joinMetMarks() {
    if (!marksMeet(*document()))
        return;
    const QTextCursor cursor = textCursor();
    layOut(outsidePair(m_text, exactOffset(cursor.anchor())),
           outsidePair(m_text, exactOffset(cursor.position())));
}
