#include "MarkDelegate.h"

#include "WorkingGrid.h"

#include "look/Marks.h"

#include <QApplication>
#include <QPainter>

MarkDelegate::MarkDelegate(QObject *parent)
    : QStyledItemDelegate(parent), m_style(GridStyle::window()) {}

void MarkDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const auto *grid = qobject_cast<const WorkingGrid *>(option.widget);
    const AnswerMark answer = grid ? grid->answerMark(index) : AnswerMark::None;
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
    GridPainter::paintAnswerMark(*painter, cell.rect, answer, m_style);
}
