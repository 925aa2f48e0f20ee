#pragma once

#include "look/GridPainter.h"

#include <QStyledItemDelegate>

#include <functional>

// Draws a cell that holds one code unit without a visible glyph of its own as its mark, the way
// the text fields show it, and any other cell as usual; a cell that a learner's answer marks, in
// the look's colours for answers, with its sign and frame; the cursor's frame above any mark; and
// beside a key character, the place its line goes to, when the model gives one.
class MarkDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit MarkDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    void setStyle(const GridStyle &style) { m_style = style; }
    // What marks a cell for an answer (Right, Wrong or None), and whether the cursor is on it.
    void setMarks(std::function<AnswerMark(const QModelIndex &)> mark,
                  std::function<bool(const QModelIndex &)> cursor) {
        m_mark = std::move(mark);
        m_cursor = std::move(cursor);
    }

private:
    GridStyle m_style;
    std::function<AnswerMark(const QModelIndex &)> m_mark;
    std::function<bool(const QModelIndex &)> m_cursor;
};
