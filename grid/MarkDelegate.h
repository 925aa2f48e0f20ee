#pragma once

#include <QStyledItemDelegate>

// Draws a cell that holds one code unit without a visible glyph of its own as its mark, the way
// the text fields show it; any other cell as usual.
class MarkDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
