#pragma once

#include <QString>
#include <QTextCharFormat>

class QMimeData;
class QTextBlock;
class QTextBlockFormat;
class QTextCursor;
class QTextDocument;

// A text field's document as the exact text it stands for. A code unit that the document would
// drop, change or not show stands in it as a mark: a glyph with a format that names the code
// unit. A carriage return followed by a line feed is a block break. The program's writing lays a
// wrapped line out as a block of its own, a "soft" block that continues the line before it and
// stands for no code unit; where the text is the same, a soft block's start is the end of the
// block before it.
namespace ExactText {

// Whether two code units written one after the other form one character: a line break, or a
// surrogate pair.
bool formPair(QChar first, QChar second);
// `offset` into `text`, or the offset just after the pair it would split.
int outsidePair(const QString &text, int offset);

// The glyph that stands in the document for a code unit shown as a mark; the null character for
// the code units it shows as they are. Surrogate halves reach it only alone.
QChar markGlyph(char16_t unit);
QTextCharFormat markFormat(char16_t unit);
bool isMark(const QTextCharFormat &format);
// The code unit a mark's format stands for.
char16_t markedUnit(const QTextCharFormat &format);
// Whether the text holds a code unit that the document would store or show as something else.
bool needsMarks(const QString &text);
// Whether two marks stand next to each other in the text that form one character together: a
// lone CR that an edit brought before a lone LF, or two surrogate halves that met. Shown as they
// are, the field would show one character as two.
bool marksMeet(const QTextDocument &document);

bool isSoft(const QTextBlock &block);
// The whole line of text around the cursor with its break, however many lines it wraps into.
QTextCursor wholeLine(const QTextCursor &cursor);
void setSoft(QTextBlockFormat &format, bool soft);

// The exact text of document positions from..to-1.
QString decode(const QTextDocument &document, int from, int to);
// The exact offset of a document position, and the document position of an exact offset: at a
// wrapped line's end, the next line's start, as a field without wrapping shows it.
int exactOffset(const QTextDocument &document, int position);
int documentPosition(const QTextDocument &document, int exactOffset);
// A cursor that selects from one offset of the exact text to another.
QTextCursor between(QTextDocument &document, int anchor, int position);
// The exact text of the cursor's selection.
QString selection(const QTextCursor &cursor);

// Inserts exact text at the cursor, marks and line breaks as the document keeps them.
void insertShown(QTextCursor &cursor, const QString &text);
// Inserts exact text a piece at a time, each wrapped line into a soft block of its own, so that
// no block longer than a piece and a line is ever laid out.
void insertFlowing(QTextCursor &cursor, const QString &text);
// Adds exact text at the document's end, after a text that ends with `last`: a lone first half
// there, shown as a mark, becomes one character again with its second half.
void appendFlowing(QTextCursor &cursor, QChar last, const QString &text);

// A copy of exact text, for the clipboard or a drag: plain text for other programs, and the
// exact code units for the fields that keep them.
QMimeData *toMime(const QString &exact);
// The exact text of a copy: a field's exact code units, or another program's plain text as it
// comes, every line break in the form it has (LF, CR LF or a lone CR); null when it holds no
// text.
QString fromMime(const QMimeData &mime);

} // namespace ExactText
