#pragma once

#include <QString>

#include <optional>

class QKeyEvent;

// The keys that move or delete by words, or to a line's end, taken on the exact text as a field
// without wrapping takes them: a field whose wrapped lines are blocks of their own would stop
// them short at a wrapped line's end.
namespace PlainMoves {

// Where the selection goes, as offsets into the exact text, and whether what it then covers is
// deleted.
struct Move {
    int anchor = 0;
    int position = 0;
    bool remove = false;
};

// The move of a word key from the selection `anchor`..`position` of `text`; nothing for any
// other key.
std::optional<Move> of(const QKeyEvent *event, const QString &text, int anchor, int position);

// Whether the key moves or selects by one character.
bool byCharacter(const QKeyEvent *event);

} // namespace PlainMoves
