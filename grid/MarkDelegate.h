#pragma once

#include "look/GridPainter.h"

#include <QStyledItemDelegate>

// Draws a cell that holds one code unit without a visible glyph of its own as its mark, the way
// the text fields show it, and any other cell as usual; a cell that a learner's answer marks, in
// the look's colours for answers, with its sign and frame.
class MarkDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit MarkDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    GridStyle m_style;
};
