#include "CodeUnitEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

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

// The glyph that shows a code unit which the document would drop, change or not show; the null
// character for the code units it shows as they are. Surrogate halves reach it only alone.
QChar markGlyph(char16_t unit) {
    if (unit < 0x20 && unit != u'\t')
        return QChar(char16_t(0x2400 + unit)); // the control pictures: ␀ … ␍ …
    if (unit == 0x7f)
        return QChar(char16_t(0x2421)); // ␡
    if (QChar::isSurrogate(unit) || unit == 0x2028 || unit == 0x2029 || unit == 0xfdd0 ||
        unit == 0xfdd1 || unit == 0xfffc)
        return QChar(QChar::ReplacementCharacter);
    return QChar();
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

// Draws the marks in their colour. The colour belongs to the display only: it is not in the
// document, so nothing typed or pasted next to a mark can take it.
class MarkPainter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &) override {
        const QTextBlock block = currentBlock();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (isMark(fragment.charFormat()))
                setFormat(fragment.position() - block.position(), fragment.length(), kMarkColour);
        }
    }
};

bool isSoft(const QTextBlock &block) {
    return block.blockFormat().boolProperty(kSoftBlockProperty);
}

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
    connect(document(), &QTextDocument::contentsChanged, this, &CodeUnitEdit::userEdited);
    new MarkPainter(document());
}

void CodeUnitEdit::setText(const QString &text) {
    m_text = text;
    reflow();
    emit changed();
}

void CodeUnitEdit::append(const QString &text) {
    if (text.isEmpty())
        return;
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
    emit changed();
}

void CodeUnitEdit::keyPressEvent(QKeyEvent *event) {
    QTextCursor cursor = textCursor();
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const bool alone = !cursor.hasSelection();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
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
    } else {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    setTextCursor(cursor);
    ensureCursorVisible();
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
    QTextCursor cursor = textCursor();
    m_writing = true;
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
    insertFlowing(cursor, exact, true);
    m_writing = false;
    userEdited();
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
// block longer than a piece and a line is ever laid out. The whole insertion is one step to
// undo, joined to the step before it when asked.
void CodeUnitEdit::insertFlowing(QTextCursor &cursor, const QString &text, bool joinPrevious) {
    constexpr qsizetype kPiece = 256;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = std::min(start + kPiece, text.size());
        if (end < text.size() && formPair(text.at(end - 1), text.at(end)))
            ++end;
        if (joinPrevious || start > 0)
            cursor.joinPreviousEditBlock();
        else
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
        cursor.joinPreviousEditBlock();
        cursor.insertBlock(soft, QTextCharFormat());
        cursor.endEditBlock();
    }
}

// Lays the whole text out again at the current width, keeping the cursor and the selection.
void CodeUnitEdit::reflow() {
    const QTextCursor old = textCursor();
    const int anchor = int(decode(0, old.anchor()).size());
    const int position = int(decode(0, old.position()).size());
    QTextCursor cursor;
    writeAsProgram([&] {
        QPlainTextEdit::clear();
        cursor = QTextCursor(document());
        insertFlowing(cursor, m_text);
    });
    m_flowWidth = viewport()->width();
    cursor.setPosition(documentPosition(anchor));
    cursor.setPosition(documentPosition(position), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// The program's own writing: the text it keeps is already up to date, and neither its output nor
// a new layout is an edit for the user to undo.
void CodeUnitEdit::writeAsProgram(const std::function<void()> &write) {
    m_writing = true;
    document()->setUndoRedoEnabled(false);
    write();
    document()->setUndoRedoEnabled(true);
    m_writing = false;
}

// The document position of an offset into the exact text.
int CodeUnitEdit::documentPosition(int exactOffset) const {
    int offset = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const int length = block.length() - 1;
        if (exactOffset <= offset + length)
            return block.position() + exactOffset - offset;
        offset += length;
        if (block.next().isValid() && !isSoft(block.next()))
            offset += 2;
    }
    return document()->characterCount() - 1;
}

void CodeUnitEdit::userEdited() {
    if (m_writing)
        return;
    m_text = decode(0, document()->characterCount() - 1);
    emit changed();
}
