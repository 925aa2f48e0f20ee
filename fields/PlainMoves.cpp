#include "PlainMoves.h"

#include "ExactText.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

#include <algorithm>

namespace {

struct PlainKey {
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation operation;
    bool select;
    bool remove;
};
constexpr PlainKey kPlainKeys[] = {
    {QKeySequence::MoveToNextWord, QTextCursor::NextWord, false, false},
    {QKeySequence::MoveToPreviousWord, QTextCursor::PreviousWord, false, false},
    {QKeySequence::SelectNextWord, QTextCursor::NextWord, true, false},
    {QKeySequence::SelectPreviousWord, QTextCursor::PreviousWord, true, false},
    {QKeySequence::DeleteEndOfWord, QTextCursor::NextWord, true, true},
    {QKeySequence::DeleteStartOfWord, QTextCursor::PreviousWord, true, true},
    {QKeySequence::DeleteEndOfLine, QTextCursor::EndOfBlock, true, true},
};

} // namespace

namespace PlainMoves {

std::optional<Move> of(const QKeyEvent *event, const QString &text, int anchor, int position) {
    const auto key = std::find_if(std::begin(kPlainKeys), std::end(kPlainKeys),
                                  [&](const PlainKey &plain) { return event->matches(plain.key); });
    if (key == std::end(kPlainKeys))
        return std::nullopt;
    // The text laid out one block to each line of text, each mark as its glyph; where each line
    // break stands, as an offset into the exact text.
    QVector<int> breaks;
    QTextDocument plain;
    QTextCursor writer(&plain);
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (i + 1 < text.size() && ExactText::formPair(unit, text.at(i + 1))) {
            if (unit == u'\r') {
                breaks.append(int(i));
                writer.insertText(line);
                writer.insertBlock();
                line.clear();
            } else {
                line += unit;
                line += text.at(i + 1);
            }
            ++i;
        } else {
            const QChar glyph = ExactText::markGlyph(unit.unicode());
            line += glyph.isNull() ? unit : glyph;
        }
    }
    writer.insertText(line);
    const auto toPlain = [&](int exact) {
        return exact -
               int(std::lower_bound(breaks.cbegin(), breaks.cend(), exact) - breaks.cbegin());
    };
    const auto toExact = [&](int at) {
        int exact = at;
        for (const int lineBreak : breaks)
            exact += lineBreak < exact ? 1 : 0;
        return exact;
    };
    QTextCursor cursor(&plain);
    cursor.setPosition(toPlain(anchor));
    cursor.setPosition(toPlain(position), QTextCursor::KeepAnchor);
    // A delete with a selection removes the selection, as a field does.
    if (!(key->remove && cursor.hasSelection()))
        cursor.movePosition(key->operation,
                            key->select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    return Move{toExact(cursor.anchor()), toExact(cursor.position()), key->remove};
}

bool byCharacter(const QKeyEvent *event) {
    for (const auto key : {QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar,
                           QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar}) {
        if (event->matches(key))
            return true;
    }
    return false;
}

} // namespace PlainMoves
