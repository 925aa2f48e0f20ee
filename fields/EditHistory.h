#pragma once

#include <QString>
#include <QVector>

// The history of a text's exact edits, step by step, for undo and redo: plain code, apart from
// the field that shows the text.
//
// A step is the shortest change that turned the text before it into the text after it.
// Characters typed one after another in one place are one step. A group (a program's write)
// is one step from the text at its beginning to the text at its end, whatever happens in
// between, also when the two are the same; groups nest, and the outermost counts. A step
// recorded while a group is open becomes part of it.
class EditHistory {
public:
    // At `at`, `removed` gave way to `inserted`.
    struct Edit {
        qsizetype at = 0;
        QString removed;
        QString inserted;
        bool typed = false;
    };

    // Records the change from `before` to `after`, unless a group is open.
    void record(const QString &before, const QString &after, bool typed);
    void clear();

    void beginGroup(const QString &text);
    void endGroup(const QString &text);
    bool inGroup() const { return m_groups > 0; }

    bool canUndo() const { return !m_undo.isEmpty() && !inGroup(); }
    bool canRedo() const { return !m_redo.isEmpty() && !inGroup(); }
    // The step to take back, made the next to redo: its `inserted` text at `at` gives way to
    // its `removed` text.
    Edit undo();
    // The step to do again: its `removed` text at `at` gives way to its `inserted` text.
    Edit redo();

    static Edit difference(const QString &before, const QString &after);

private:
    void push(Edit edit, bool typed);

    QVector<Edit> m_undo;
    QVector<Edit> m_redo;
    int m_groups = 0;
    QString m_beforeGroup;
};
