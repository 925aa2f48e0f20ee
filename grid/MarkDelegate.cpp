#include "MarkDelegate.h"

#include "look/Marks.h"

#include <QApplication>
#include <QPainter>

void MarkDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString mark = text.size() == 1 ? Marks::name(text.front().unicode()) : QString();
    if (mark.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.text.clear();
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    const bool selected = cell.state.testFlag(QStyle::State_Selected);
    const QColor colour = cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    Marks::paint(*painter, cell.rect, cell.font, mark, colour);
}
