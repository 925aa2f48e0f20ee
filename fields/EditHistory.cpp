#include "EditHistory.h"

#include <utility>

EditHistory::Edit EditHistory::difference(const QString &before, const QString &after) {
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

void EditHistory::record(const QString &before, const QString &after, bool typed) {
    if (inGroup() || before == after)
        return;
    push(difference(before, after), typed);
}

void EditHistory::push(Edit edit, bool typed) {
    edit.typed = typed && edit.removed.isEmpty();
    if (edit.typed && !m_undo.isEmpty() && m_undo.back().typed &&
        m_undo.back().at + m_undo.back().inserted.size() == edit.at)
        m_undo.back().inserted += edit.inserted;
    else
        m_undo.append(edit);
    m_redo.clear();
}

void EditHistory::clear() {
    m_undo.clear();
    m_redo.clear();
}

void EditHistory::beginGroup(const QString &text) {
    if (m_groups++ == 0)
        m_beforeGroup = text;
}

// A group is a step even when it ends with the text it began with: a program that wrote the text
// anew wrote it, and an undo goes back past that writing as a whole.
void EditHistory::endGroup(const QString &text) {
    if (--m_groups > 0)
        return;
    const QString before = std::exchange(m_beforeGroup, QString());
    push(before == text ? Edit{0, before, text} : difference(before, text), false);
}

EditHistory::Edit EditHistory::undo() {
    m_redo.append(m_undo.takeLast());
    return m_redo.back();
}

EditHistory::Edit EditHistory::redo() {
    m_undo.append(m_redo.takeLast());
    return m_undo.back();
}
