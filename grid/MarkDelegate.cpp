#include "MarkDelegate.h"

#include "GridModel.h"

#include "look/Marks.h"

#include <QApplication>
#include <QPainter>

MarkDelegate::MarkDelegate(QObject *parent)
    : QStyledItemDelegate(parent), m_style(GridStyle::window()) {}

void MarkDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const AnswerMark answer = m_mark ? m_mark(index) : AnswerMark::None;
    if (answer == AnswerMark::Right || answer == AnswerMark::Wrong) {
        cell.state &= ~QStyle::State_Selected;
        cell.backgroundBrush = answer == AnswerMark::Right ? m_style.rightCell : m_style.wrongCell;
        cell.palette.setColor(QPalette::Text, Qt::white);
    }
    // The model's text, before the view turns a line break into a line separator.
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString mark = text.size() == 1 ? Marks::name(text.front().unicode()) : QString();
    if (!mark.isEmpty())
        cell.text.clear();
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    if (!mark.isEmpty()) {
        const bool selected = cell.state.testFlag(QStyle::State_Selected);
        const QColor colour =
            cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        Marks::paint(*painter, cell.rect, cell.font, mark, colour);
    }
    const QVariant place = index.data(GridModel::KeyPlaceRole);
    if (place.isValid()) {
        // Small, in the bottom right corner, where no answer's sign goes.
        QFont font = cell.font;
        font.setPixelSize(std::max(6, cell.rect.height() / 3));
        painter->save();
        painter->setFont(font);
        painter->setPen(cell.palette.color(cell.state.testFlag(QStyle::State_Selected)
                                               ? QPalette::HighlightedText
                                               : QPalette::Text));
        painter->drawText(cell.rect.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignBottom,
                          place.toString());
        painter->restore();
    }
    GridPainter::paintAnswerMark(*painter, cell.rect, answer, m_style);
    if (m_cursor && m_cursor(index))
        GridPainter::paintAnswerMark(*painter, cell.rect, AnswerMark::Cursor, m_style);
}
