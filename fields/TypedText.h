#pragma once

#include <QKeyEvent>

#include <algorithm>

// Whether a key press types its text, as Qt's editors decide: a printable character or two
// halves of one. Editing keys (Backspace, Delete, Enter) and shortcuts (with Ctrl or Meta, but not
// AltGr, which is Ctrl with Alt) type nothing, whatever text they carry.
inline bool typesText(const QKeyEvent *event) {
    const QString text = event->text();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shortcut =
        modifiers.testFlag(Qt::MetaModifier) ||
        (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier));
    if (text.isEmpty() || shortcut)
        return false;
    const QChar first = text.front();
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           first.category() == QChar::Other_Format ||
           (text.size() > 1 && QChar::isSurrogate(first.unicode()));
}

// Whether a key press changes the text of a field that takes it: it types, deletes, breaks a
// line, cuts, pastes, undoes or redoes.
inline bool editsText(const QKeyEvent *event) {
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
