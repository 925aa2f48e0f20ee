#pragma once

#include <QKeyEvent>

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
