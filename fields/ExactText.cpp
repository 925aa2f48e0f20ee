#include "ExactText.h"

#include "cipher/Printable.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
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

constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kLineFeed = u'\n';

// Moves every wrapped line of the block after its first into a soft block of its own.
void splitWrappedLines(QTextDocument &document, const QTextBlock &block) {
    document.documentLayout()->blockBoundingRect(block); // lays the block out
    const QTextLayout *layout = block.layout();
    if (!layout)
        return;
    QVector<int> lineStarts;
    for (int line = 1; line < layout->lineCount(); ++line)
        lineStarts.append(block.position() + layout->lineAt(line).textStart());
    QTextBlockFormat soft;
    ExactText::setSoft(soft, true);
    QTextCursor cursor(&document);
    for (auto start = lineStarts.crbegin(); start != lineStarts.crend(); ++start) {
        cursor.setPosition(*start);
        cursor.insertBlock(soft, QTextCharFormat());
    }
}

} // namespace

namespace ExactText {

bool formPair(QChar first, QChar second) {
    return (first == kCarriageReturn && second == kLineFeed) ||
           (first.isHighSurrogate() && second.isLowSurrogate());
}

int outsidePair(const QString &text, int offset) {
    const bool inside =
        offset > 0 && offset < text.size() && formPair(text.at(offset - 1), text.at(offset));
    return inside ? offset + 1 : offset;
}

QChar markGlyph(char16_t unit) {
    if (Printable::name(unit).isEmpty())
        return QChar();
    if (unit < 0x20)
        return QChar(char16_t(0x2400 + unit)); // the control pictures: ␀ … ␍ …
    if (unit == 0x7f)
        return QChar(char16_t(0x2421)); // ␡
    return QChar(QChar::ReplacementCharacter);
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

char16_t markedUnit(const QTextCharFormat &format) {
    return char16_t(format.intProperty(kMarkProperty));
}

bool needsMarks(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size() && formPair(text.at(i), text.at(i + 1)))
            ++i;
        else if (!markGlyph(text.at(i).unicode()).isNull())
            return true;
    }
    return false;
}

bool marksMeet(const QTextDocument &document) {
    QChar before; // the code unit of a mark just before, with no other code unit between
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!isSoft(block))
            before = QChar(); // a line break stands between
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!isMark(fragment.charFormat())) {
                before = QChar();
                continue;
            }
            const QChar unit(markedUnit(fragment.charFormat()));
            if (!before.isNull() && formPair(before, unit))
                return true;
            // A fragment of several marks holds the same code unit each time.
            if (fragment.length() > 1 && formPair(unit, unit))
                return true;
            before = unit;
        }
    }
    return false;
}

bool isSoft(const QTextBlock &block) {
    return block.blockFormat().boolProperty(kSoftBlockProperty);
}

QTextCursor wholeLine(const QTextCursor &at) {
    QTextBlock first = at.block();
    while (isSoft(first) && first.previous().isValid())
        first = first.previous();
    QTextBlock last = at.block();
    while (isSoft(last.next()))
        last = last.next();
    QTextCursor cursor(at.document());
    cursor.setPosition(first.position());
    const int end = last.position() + last.length();
    cursor.setPosition(std::min(end, at.document()->characterCount() - 1), QTextCursor::KeepAnchor);
    return cursor;
}

void setSoft(QTextBlockFormat &format, bool soft) {
    if (soft)
        format.setProperty(kSoftBlockProperty, true);
    else
        format.clearProperty(kSoftBlockProperty);
}

// A block break is CR LF, a mark the code unit it stands for, anything else itself.
QString decode(const QTextDocument &document, int from, int to) {
    QString exact;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            const QTextCharFormat format = fragment.charFormat();
            const bool marked = isMark(format);
            const char16_t unit = markedUnit(format);
            const int first = std::max(from - fragment.position(), 0);
            const int last = std::min(to - fragment.position(), int(text.size()));
            for (int k = first; k < last; ++k) {
                const QChar ch = text.at(k);
                exact += marked && ch == markGlyph(unit) ? QChar(unit) : ch;
            }
        }
        const int blockBreak = block.position() + block.length() - 1;
        if (block.next().isValid() && !isSoft(block.next()) && blockBreak >= from &&
            blockBreak < to)
            exact += QLatin1String("\r\n");
    }
    return exact;
}

int exactOffset(const QTextDocument &document, int position) {
    return int(decode(document, 0, position).size());
}

int documentPosition(const QTextDocument &document, int exactOffset) {
    int offset = 0;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        const int length = block.length() - 1;
        if (exactOffset < offset + length ||
            (exactOffset == offset + length && !isSoft(block.next())))
            return block.position() + exactOffset - offset;
        offset += length;
        if (block.next().isValid() && !isSoft(block.next()))
            offset += 2;
    }
    return document.characterCount() - 1;
}

QTextCursor between(QTextDocument &document, int anchor, int position) {
    QTextCursor cursor(&document);
    cursor.setPosition(documentPosition(document, anchor));
    cursor.setPosition(documentPosition(document, position), QTextCursor::KeepAnchor);
    return cursor;
}

QString selection(const QTextCursor &cursor) {
    return decode(*cursor.document(), cursor.selectionStart(), cursor.selectionEnd());
}

void insertShown(QTextCursor &cursor, const QString &text) {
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

void insertFlowing(QTextCursor &cursor, const QString &text) {
    constexpr qsizetype kPiece = 256;
    QTextDocument &document = *cursor.document();
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = std::min(start + kPiece, text.size());
        if (end < text.size() && formPair(text.at(end - 1), text.at(end)))
            ++end;
        cursor.beginEditBlock();
        QTextBlock block = cursor.block();
        insertShown(cursor, text.mid(start, end - start));
        cursor.endEditBlock(); // lays the changed blocks out
        for (; block.isValid() && block.position() <= cursor.position(); block = block.next())
            splitWrappedLines(document, block);
        start = end;
    }
}

void appendFlowing(QTextCursor &cursor, QChar last, const QString &text) {
    cursor.movePosition(QTextCursor::End);
    QString shown = text;
    if (!last.isNull() && !text.isEmpty() && formPair(last, text.front())) {
        while (cursor.atBlockStart() && isSoft(cursor.block()))
            cursor.deletePreviousChar(); // an emptied line block stands for no text
        cursor.deletePreviousChar();
        shown.prepend(last);
    }
    insertFlowing(cursor, shown);
}

QMimeData *toMime(const QString &exact) {
    auto *mime = new QMimeData;
    mime->setText(exact);
    mime->setData(kExactMimeType, QByteArray(reinterpret_cast<const char *>(exact.utf16()),
                                             exact.size() * qsizetype(sizeof(char16_t))));
    return mime;
}

QString fromMime(const QMimeData &mime) {
    if (mime.hasFormat(kExactMimeType)) {
        const QByteArray bytes = mime.data(kExactMimeType);
        return QString(reinterpret_cast<const QChar *>(bytes.constData()),
                       bytes.size() / qsizetype(sizeof(char16_t)));
    }
    if (!mime.hasText())
        return QString();
    return mime.text();
}

} // namespace ExactText
