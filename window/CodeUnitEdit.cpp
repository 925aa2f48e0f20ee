#include "CodeUnitEdit.h"

#include "MenuActions.h"
#include "TypedText.h"
#include "look/Marks.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// A character whose format has this object type is a mark. Text typed next to a mark takes the
// mark's format without its object type, so typing never makes a mark.
constexpr int kMarkObject = QTextFormat::UserObject + 1;
// The code unit that a mark stands for.
constexpr int kMarkProperty = QTextFormat::UserProperty + 1;
// A block that continues the line of the block before it.
constexpr int kSoftBlockProperty = QTextFormat::UserProperty + 2;
// The exact UTF-16 code units of a copied selection, for fields that keep them.
const QString kExactMimeType = QStringLiteral("application/x-tarvelin-utf16");
const QColor kMarkColour(0xe0, 0x6c, 0x75);

constexpr int kReflowDelayMs = 100;

constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kLineFeed = u'\n';

// The glyph that stands in the document for a code unit shown as a mark, which the document
// would drop, change or not show; the null character for the code units it shows as they are.
// Surrogate halves reach it only alone.
QChar markGlyph(char16_t unit) {
    if (Marks::name(unit).isEmpty())
        return QChar();
    if (unit < 0x20)
        return QChar(char16_t(0x2400 + unit)); // the control pictures: ␀ … ␍ …
    if (unit == 0x7f)
        return QChar(char16_t(0x2421)); // ␡
    return QChar(QChar::ReplacementCharacter);
}

// Whether two code units written one after the other form one character: a line break, or a
// surrogate pair.
bool formPair(QChar first, QChar second) {
    return (first == kCarriageReturn && second == kLineFeed) ||
           (first.isHighSurrogate() && second.isLowSurrogate());
}

QTextCharFormat markFormat(char16_t unit) {
    QTextCharFormat format;
    format.setObjectType(kMarkObject);
    format.setProperty(kMarkProperty, int(unit));
    return format;
}

bool isMark(const QTextCharFormat &format) {
    return format.objectType() == kMarkObject;
}

// Makes room for the marks: a mark's character is laid out as wide as the mark and not drawn,
// and the field draws the mark over it. This belongs to the display only: it is not in the
// document, so nothing typed or pasted next to a mark can take it.
class MarkSpacer : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &) override {
        const QTextBlock block = currentBlock();
        const QFont font = document()->defaultFont();
        const QFontMetricsF metrics(font);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!isMark(format))
                continue;
            const auto unit = char16_t(format.intProperty(kMarkProperty));
            QTextCharFormat room;
            room.setForeground(Qt::transparent);
            room.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            room.setFontLetterSpacing(Marks::width(font, Marks::name(unit)) -
                                      metrics.horizontalAdvance(markGlyph(unit)));
            setFormat(fragment.position() - block.position(), fragment.length(), room);
        }
    }
};

bool isSoft(const QTextBlock &block) {
    return block.blockFormat().boolProperty(kSoftBlockProperty);
}

// Whether the field must write the text itself: the document would store or show one of its code
// units as something else.
bool needsMarks(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size() && formPair(text.at(i), text.at(i + 1)))
            ++i;
        else if (!markGlyph(text.at(i).unicode()).isNull())
            return true;
    }
    return false;
}

bool movesByCharacter(const QKeyEvent *event) {
    for (const auto key : {QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar,
                           QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar}) {
        if (event->matches(key))
            return true;
    }
    return false;
}

// The keys that move or delete by words, or to a line's end, as a field without wrapping takes
// them: the document's wrapped lines, blocks of their own, would stop them short.
struct PlainMove {
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation operation;
    bool select;
    bool remove;
};
constexpr PlainMove kPlainMoves[] = {
    {QKeySequence::MoveToNextWord, QTextCursor::NextWord, false, false},
    {QKeySequence::MoveToPreviousWord, QTextCursor::PreviousWord, false, false},
    {QKeySequence::SelectNextWord, QTextCursor::NextWord, true, false},
    {QKeySequence::SelectPreviousWord, QTextCursor::PreviousWord, true, false},
    {QKeySequence::DeleteEndOfWord, QTextCursor::NextWord, true, true},
    {QKeySequence::DeleteStartOfWord, QTextCursor::PreviousWord, true, true},
    {QKeySequence::DeleteEndOfLine, QTextCursor::EndOfBlock, true, true},
};

// Line breaks from other programs, whichever their form, as the field's CR LF.
QString withCrLf(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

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
    connect(document(), &QTextDocument::contentsChange, this, &CodeUnitEdit::blocksChanged);
    connect(document(), &QTextDocument::contentsChanged, this, &CodeUnitEdit::userEdited);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeUnitEdit::rememberSelection);
    connect(this, &QPlainTextEdit::selectionChanged, this, &CodeUnitEdit::rememberSelection);
    new MarkSpacer(document());
}

void CodeUnitEdit::setText(const QString &text) {
    if (m_programWrites == 0) {
        m_undo.clear();
        m_redo.clear();
    }
    m_text = text;
    reflow();
    emit changed();
}

void CodeUnitEdit::beginProgramWrite() {
    if (m_programWrites++ == 0)
        m_beforeProgramWrite = m_text;
}

void CodeUnitEdit::endProgramWrite() {
    if (--m_programWrites > 0)
        return;
    const QString before = std::exchange(m_beforeProgramWrite, QString());
    record(before, false);
}

void CodeUnitEdit::undo() {
    if (m_programWrites > 0 || isReadOnly())
        return;
    emit aboutToEdit();
    if (m_undo.isEmpty())
        return;
    const Step step = m_undo.takeLast();
    replaceExact(step.at, step.inserted.size(), step.removed);
    m_redo.append(step);
}

void CodeUnitEdit::redo() {
    if (m_programWrites > 0 || isReadOnly())
        return;
    emit aboutToEdit();
    if (m_redo.isEmpty())
        return;
    const Step step = m_redo.takeLast();
    replaceExact(step.at, step.removed.size(), step.inserted);
    m_undo.append(step);
}

// The shortest change that turns one text into the other.
CodeUnitEdit::Step CodeUnitEdit::difference(const QString &before, const QString &after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    return {head, before.mid(head, before.size() - head - tail),
            after.mid(head, after.size() - head - tail)};
}

// Adds the change from `before` to the current text to the history. Characters typed one after
// another in one place are one step.
void CodeUnitEdit::record(const QString &before, bool typed) {
    if (m_programWrites > 0 || before == m_text)
        return;
    Step step = difference(before, m_text);
    step.typed = typed && step.removed.isEmpty();
    if (step.typed && !m_undo.isEmpty() && m_undo.back().typed &&
        m_undo.back().at + m_undo.back().inserted.size() == step.at)
        m_undo.back().inserted += step.inserted;
    else
        m_undo.append(step);
    m_redo.clear();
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
    layOut(wantedOffset(m_anchor), wantedOffset(m_position));
    m_placing = false;
    emit changed();
}

// Where the user put the cursor and the selection, as offsets into the exact text, or -1 for
// the text's end: the program's writing shows them there, cut short where the text ends, and an
// end that the user put at the text's end stays at its end.
void CodeUnitEdit::rememberSelection() {
    if (m_placing || m_writing)
        return;
    const QTextCursor cursor = textCursor();
    const auto offset = [this](int position) {
        const int exact = exactOffset(position);
        return exact == m_text.size() ? -1 : exact;
    };
    m_anchor = offset(cursor.anchor());
    m_position = offset(cursor.position());
}

int CodeUnitEdit::wantedOffset(int remembered) const {
    return remembered < 0 ? int(m_text.size()) : std::min(remembered, int(m_text.size()));
}

void CodeUnitEdit::append(const QString &text) {
    if (text.isEmpty())
        return;
    const int anchorBefore = textCursor().anchor();
    const int positionBefore = textCursor().position();
    writeAsProgram([&] {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        QString shown = text;
        // A lone first half at the end shows as a mark; with its second half it becomes one
        // character again.
        if (!m_text.isEmpty() && formPair(m_text.back(), text.front())) {
            while (cursor.atBlockStart() && isSoft(cursor.block()))
                cursor.deletePreviousChar(); // an emptied line block stands for no text
            cursor.deletePreviousChar();
            shown.prepend(m_text.back());
        }
        insertFlowing(cursor, shown);
    });
    m_text += text;
    // The cursor and the selection stay where the user put them.
    const QTextCursor now = textCursor();
    if (now.anchor() != anchorBefore || now.position() != positionBefore) {
        QTextCursor kept(document());
        kept.setPosition(documentPosition(wantedOffset(m_anchor)));
        kept.setPosition(documentPosition(wantedOffset(m_position)), QTextCursor::KeepAnchor);
        m_placing = true;
        setTextCursor(kept);
        m_placing = false;
    }
    emit changed();
}

void CodeUnitEdit::keyPressEvent(QKeyEvent *event) {
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (edits(event) && !event->matches(QKeySequence::Undo) && !event->matches(QKeySequence::Redo))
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
               exactSelection().isEmpty()) {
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
        if (movesByCharacter(event) && to != from && exactOffset(to) == exactFrom)
            QPlainTextEdit::keyPressEvent(event);
        return;
    }
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Whether a key press changes the text, when the field takes it.
bool CodeUnitEdit::edits(const QKeyEvent *event) const {
    static constexpr QKeySequence::StandardKey kEditing[] = {QKeySequence::Cut,
                                                             QKeySequence::Paste,
                                                             QKeySequence::Undo,
                                                             QKeySequence::Redo,
                                                             QKeySequence::Delete,
                                                             QKeySequence::Backspace,
                                                             QKeySequence::DeleteEndOfWord,
                                                             QKeySequence::DeleteStartOfWord,
                                                             QKeySequence::DeleteEndOfLine,
                                                             QKeySequence::DeleteCompleteLine,
                                                             QKeySequence::InsertParagraphSeparator,
                                                             QKeySequence::InsertLineSeparator};
    if (typesText(event))
        return true;
    return std::any_of(std::begin(kEditing), std::end(kEditing),
                       [&](QKeySequence::StandardKey key) { return event->matches(key); }) ||
           event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
           event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Works a word key out on the exact text laid out as a field without wrapping lays it out: one
// block to each line of text, each mark as its glyph. A delete with a selection removes the
// selection, as the field does.
bool CodeUnitEdit::moveAsPlainField(QKeyEvent *event) {
    const auto move =
        std::find_if(std::begin(kPlainMoves), std::end(kPlainMoves),
                     [&](const PlainMove &plain) { return event->matches(plain.key); });
    if (move == std::end(kPlainMoves))
        return false;
    event->accept();
    if (move->remove && isReadOnly())
        return true;
    // Where each line break of the text stands, as an offset into the exact text.
    QVector<int> breaks;
    QTextDocument plain;
    QTextCursor writer(&plain);
    QString line;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar unit = m_text.at(i);
        if (i + 1 < m_text.size() && formPair(unit, m_text.at(i + 1))) {
            if (unit == kCarriageReturn) {
                breaks.append(int(i));
                writer.insertText(line);
                writer.insertBlock();
                line.clear();
            } else {
                line += unit;
                line += m_text.at(i + 1);
            }
            ++i;
        } else {
            const QChar glyph = markGlyph(unit.unicode());
            line += glyph.isNull() ? unit : glyph;
        }
    }
    writer.insertText(line);
    const auto toPlain = [&](int exact) {
        return exact -
               int(std::lower_bound(breaks.cbegin(), breaks.cend(), exact) - breaks.cbegin());
    };
    const auto toExact = [&](int position) {
        int exact = position;
        for (const int at : breaks)
            exact += at < exact ? 1 : 0;
        return exact;
    };
    const QTextCursor now = textCursor();
    QTextCursor cursor(&plain);
    cursor.setPosition(toPlain(exactOffset(now.anchor())));
    cursor.setPosition(toPlain(exactOffset(now.position())), QTextCursor::KeepAnchor);
    if (!(move->remove && cursor.hasSelection()))
        cursor.movePosition(move->operation,
                            move->select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    const int anchor = toExact(cursor.anchor());
    const int position = toExact(cursor.position());
    QTextCursor shown(document());
    shown.setPosition(documentPosition(anchor));
    shown.setPosition(documentPosition(position), QTextCursor::KeepAnchor);
    if (move->remove)
        shown.removeSelectedText();
    setTextCursor(shown);
    ensureCursorVisible();
    return true;
}

// The exact text of the selection.
QString CodeUnitEdit::exactSelection() const {
    const QTextCursor cursor = textCursor();
    return decode(cursor.selectionStart(), cursor.selectionEnd());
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
    m_doubleClicked = event->button() == Qt::LeftButton;
    m_doubleClickTime = event->timestamp();
    m_doubleClickPoint = event->position().toPoint();
}

// A third click soon after a double click selects the whole line of text with its break, however
// many lines it wraps into.
void CodeUnitEdit::mousePressEvent(QMouseEvent *event) {
    QPlainTextEdit::mousePressEvent(event);
    const bool third =
        m_doubleClicked && event->button() == Qt::LeftButton &&
        event->timestamp() - m_doubleClickTime < quint64(QApplication::doubleClickInterval()) &&
        (event->position().toPoint() - m_doubleClickPoint).manhattanLength() <
            QApplication::startDragDistance();
    m_doubleClicked = false;
    if (third)
        selectWholeLine();
}

void CodeUnitEdit::selectWholeLine() {
    QTextBlock first = textCursor().block();
    while (isSoft(first) && first.previous().isValid())
        first = first.previous();
    QTextBlock last = textCursor().block();
    while (isSoft(last.next()))
        last = last.next();
    QTextCursor cursor(document());
    cursor.setPosition(first.position());
    const int end = last.position() + last.length();
    cursor.setPosition(std::min(end, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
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
    record(before, false);
    layOut(to, to + int(moved.size()));
    emit changed();
    emit edited();
}

void CodeUnitEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu(event->pos());
    const bool editable = !isReadOnly() && m_programWrites == 0;
    for (QAction *action : menu->actions()) {
        if (isStandardAction(action, "QWidgetTextControl", "&Undo")) {
            action->disconnect();
            action->setEnabled(editable && !m_undo.isEmpty());
            connect(action, &QAction::triggered, this, &CodeUnitEdit::undo);
        } else if (isStandardAction(action, "QWidgetTextControl", "&Redo")) {
            action->disconnect();
            action->setEnabled(editable && !m_redo.isEmpty());
            connect(action, &QAction::triggered, this, &CodeUnitEdit::redo);
        } else if (isStandardAction(action, "QWidgetTextControl", "Cu&t") ||
                   isStandardAction(action, "QWidgetTextControl", "&Copy") ||
                   isStandardAction(action, "QWidgetTextControl", "Delete")) {
            action->setEnabled(action->isEnabled() && !exactSelection().isEmpty());
            if (isStandardAction(action, "QWidgetTextControl", "Cu&t")) {
                action->disconnect();
                connect(action, &QAction::triggered, this, [this] {
                    emit aboutToEdit();
                    cut();
                });
            } else if (isStandardAction(action, "QWidgetTextControl", "Delete")) {
                action->disconnect();
                connect(action, &QAction::triggered, this, [this] {
                    emit aboutToEdit();
                    QTextCursor cursor = textCursor();
                    cursor.removeSelectedText();
                    setTextCursor(cursor);
                });
            }
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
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
        const QTextLayout *layout = block.layout();
        for (auto it = block.begin(); layout && !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!isMark(format))
                continue;
            const QString name = Marks::name(char16_t(format.intProperty(kMarkProperty)));
            for (int k = 0; k < fragment.length(); ++k) {
                const int at = fragment.position() - block.position() + k;
                const QTextLine line = layout->lineForTextPosition(at);
                if (!line.isValid())
                    continue;
                const qreal left = line.cursorToX(at);
                const qreal right = line.cursorToX(at + 1);
                const QRectF rect(box.left() + std::min(left, right), box.top() + line.y(),
                                  std::abs(right - left), line.height());
                Marks::paint(painter, rect, font(), name, kMarkColour);
            }
        }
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
    const QTextCursor cursor = textCursor();
    const QString exact = decode(cursor.selectionStart(), cursor.selectionEnd());
    auto *mime = new QMimeData;
    mime->setText(exact);
    mime->setData(kExactMimeType, QByteArray(reinterpret_cast<const char *>(exact.utf16()),
                                             exact.size() * qsizetype(sizeof(char16_t))));
    return mime;
}

bool CodeUnitEdit::canInsertFromMimeData(const QMimeData *source) const {
    return source->hasFormat(kExactMimeType) || source->hasText();
}

void CodeUnitEdit::insertFromMimeData(const QMimeData *source) {
    emit aboutToEdit();
    QString exact;
    if (source->hasFormat(kExactMimeType)) {
        const QByteArray bytes = source->data(kExactMimeType);
        exact = QString(reinterpret_cast<const QChar *>(bytes.constData()),
                        bytes.size() / qsizetype(sizeof(char16_t)));
    } else if (source->hasText()) {
        exact = withCrLf(source->text());
    } else {
        return;
    }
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
    m_text = decode(0, document()->characterCount() - 1);
    record(before, false);
    emit changed();
    emit edited();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CodeUnitEdit::insertShown(QTextCursor &cursor, const QString &text) const {
    QString run;
    const auto flush = [&] {
        if (!run.isEmpty())
            cursor.insertText(run, QTextCharFormat());
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        const bool paired = i + 1 < text.size() && formPair(unit, text.at(i + 1));
        if (paired && unit == kCarriageReturn) {
            flush();
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            ++i;
        } else if (paired) {
            run += unit;
            run += text.at(++i);
        } else if (const QChar glyph = markGlyph(unit.unicode()); !glyph.isNull()) {
            flush();
            cursor.insertText(QString(glyph), markFormat(unit.unicode()));
        } else {
            run += unit;
        }
    }
    flush();
}

// The exact text of document positions from..to-1: a block break is CR LF, a mark the code
// unit it stands for, anything else itself.
QString CodeUnitEdit::decode(int from, int to) const {
    QString exact;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            const QTextCharFormat format = fragment.charFormat();
            const bool marked = isMark(format);
            const auto markedUnit = char16_t(format.intProperty(kMarkProperty));
            const int first = std::max(from - fragment.position(), 0);
            const int last = std::min(to - fragment.position(), int(text.size()));
            for (int k = first; k < last; ++k) {
                const QChar ch = text.at(k);
                exact += marked && ch == markGlyph(markedUnit) ? QChar(markedUnit) : ch;
            }
        }
        const int blockBreak = block.position() + block.length() - 1;
        if (block.next().isValid() && !isSoft(block.next()) && blockBreak >= from &&
            blockBreak < to)
            exact += QLatin1String("\r\n");
    }
    return exact;
}

// Inserts the text a piece at a time, each wrapped line into a block of its own, so that no
// block longer than a piece and a line is ever laid out.
void CodeUnitEdit::insertFlowing(QTextCursor &cursor, const QString &text) {
    constexpr qsizetype kPiece = 256;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = std::min(start + kPiece, text.size());
        if (end < text.size() && formPair(text.at(end - 1), text.at(end)))
            ++end;
        cursor.beginEditBlock();
        QTextBlock block = cursor.block();
        insertShown(cursor, text.mid(start, end - start));
        cursor.endEditBlock(); // lays the changed blocks out
        for (; block.isValid() && block.position() <= cursor.position(); block = block.next())
            splitWrappedLines(block);
        start = end;
    }
}

// Moves every wrapped line of the block after its first into a soft block of its own.
void CodeUnitEdit::splitWrappedLines(QTextBlock block) {
    document()->documentLayout()->blockBoundingRect(block); // lays the block out
    const QTextLayout *layout = block.layout();
    if (!layout)
        return;
    QVector<int> lineStarts;
    for (int line = 1; line < layout->lineCount(); ++line)
        lineStarts.append(block.position() + layout->lineAt(line).textStart());
    QTextBlockFormat soft;
    soft.setProperty(kSoftBlockProperty, true);
    QTextCursor cursor(document());
    for (auto start = lineStarts.crbegin(); start != lineStarts.crend(); ++start) {
        cursor.setPosition(*start);
        cursor.insertBlock(soft, QTextCharFormat());
    }
}

// Lays the whole text out again at the current width, keeping the cursor and the selection.
void CodeUnitEdit::reflow() {
    const QTextCursor old = textCursor();
    layOut(exactOffset(old.anchor()), exactOffset(old.position()));
}

// Lays the whole text out at the current width and selects from one offset of the exact text to
// another.
void CodeUnitEdit::layOut(int anchor, int position) {
    QTextCursor cursor;
    writeAsProgram([&] {
        QPlainTextEdit::clear();
        cursor = QTextCursor(document());
        insertFlowing(cursor, m_text);
    });
    readBlockKinds();
    m_flowWidth = viewport()->width();
    cursor.setPosition(documentPosition(anchor));
    cursor.setPosition(documentPosition(position), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// The program's own writing: the text it keeps is already up to date.
void CodeUnitEdit::writeAsProgram(const std::function<void()> &write) {
    m_writing = true;
    write();
    m_writing = false;
}

int CodeUnitEdit::exactOffset(int documentPosition) const {
    return int(decode(0, documentPosition).size());
}

// When an edit joins blocks and its first block is left empty, the document drops that block and
// keeps the one after, with that block's kind: a line of its own would then continue the line
// before it, or the other way round, though no line break was selected. The kind belongs to where
// the block begins, so the block at the edit's start gets back the kind it had before.
void CodeUnitEdit::blocksChanged(int position, int, int added) {
    if (m_keepingKinds)
        return;
    const QTextBlock first = document()->findBlock(position);
    const QTextBlock last = document()->findBlock(position + added);
    const int from = first.blockNumber();
    const int to = last.isValid() ? last.blockNumber() : document()->blockCount() - 1;
    const int oldCount = int(m_softBlocks.size());
    if (from < 0 || from >= oldCount) {
        readBlockKinds();
        return;
    }
    const bool wasSoft = m_softBlocks.at(from);
    const int oldEnd = std::clamp(to + 1 - (document()->blockCount() - oldCount), from, oldCount);
    QVector<bool> kinds;
    for (QTextBlock block = first; block.isValid() && block.blockNumber() <= to;
         block = block.next())
        kinds.append(isSoft(block));
    m_softBlocks.remove(from, oldEnd - from);
    m_softBlocks.insert(from, kinds.size(), false);
    std::copy(kinds.cbegin(), kinds.cend(), m_softBlocks.begin() + from);
    if (kinds.front() != wasSoft) {
        m_softBlocks[from] = wasSoft;
        m_rejoinedBlock = from;
        m_rejoinedSoft = wasSoft;
    }
}

void CodeUnitEdit::keepBlockKinds() {
    if (m_rejoinedBlock < 0)
        return;
    const QTextBlock block = document()->findBlockByNumber(std::exchange(m_rejoinedBlock, -1));
    QTextBlockFormat format = block.blockFormat();
    if (m_rejoinedSoft)
        format.setProperty(kSoftBlockProperty, true);
    else
        format.clearProperty(kSoftBlockProperty);
    m_keepingKinds = true;
    QTextCursor(block).setBlockFormat(format);
    m_keepingKinds = false;
}

void CodeUnitEdit::readBlockKinds() {
    m_softBlocks.clear();
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        m_softBlocks.append(isSoft(block));
    m_rejoinedBlock = -1;
}

// The document position of an offset into the exact text.
int CodeUnitEdit::documentPosition(int exactOffset) const {
    int offset = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        // An offset at a wrapped line's end is shown at the next line's start, as a field
        // without wrapping shows it.
        const int length = block.length() - 1;
        if (exactOffset < offset + length ||
            (exactOffset == offset + length && !isSoft(block.next())))
            return block.position() + exactOffset - offset;
        offset += length;
        if (block.next().isValid() && !isSoft(block.next()))
            offset += 2;
    }
    return document()->characterCount() - 1;
}

void CodeUnitEdit::userEdited() {
    if (m_keepingKinds)
        return;
    keepBlockKinds();
    if (m_writing)
        return;
    const QString before = m_text;
    m_text = decode(0, document()->characterCount() - 1);
    if (m_text == before)
        return;
    record(before, m_typing);
    emit changed();
    emit edited();
}
