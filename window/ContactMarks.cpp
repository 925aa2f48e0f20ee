#include "ContactMarks.h"

#include "cryptanalysis/Contacts.h"
#include "grid/WorkingGrid.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

// Over the viewport, but not a child of it, which a scroll would move.
ContactMarks::ContactMarks(WorkingGrid &grid)
    : QWidget(&grid), m_grid(grid), m_viewport(grid.viewport()) {
    setObjectName(QStringLiteral("Contact_marks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QWidget::hide();
    grid.viewport()->installEventFilter(this);
    for (const QScrollBar *bar : {grid.horizontalScrollBar(), grid.verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void ContactMarks::showContacts(const Contacts &contacts, const QVector<int> &order) {
    qint64 sum = 0;
    for (int a = 0; a < contacts.side(); ++a)
        for (int b = 0; b < contacts.side(); ++b)
            if (a != b)
                sum += contacts.score(a, b);
    const double mean = double(sum) / (contacts.side() * (contacts.side() - 1));
    m_marks.clear();
    QStringList told;
    for (qsizetype place = 1; place < order.size(); ++place) {
        const int left = order[place - 1];
        const int right = order[place];
        const qint64 score = contacts.score(left, right);
        const Strength strength =
            contacts.bestRight(left) == right || contacts.bestLeft(right) == left ? Strength::Best
            : double(score) < mean                                                ? Strength::Poor
                                   : Strength::Ordinary;
        m_marks.append({Contacts::figure(score), strength});
        const QString kind = strength == Strength::Best   ? tr("лучший сосед")
                             : strength == Strength::Poor ? tr("слабый")
                                                          : tr("обычный");
        told << tr("«%1» и «%2»: %3 бит, %4")
                    .arg(QChar(u'0' + left))
                    .arg(QChar(u'0' + right))
                    .arg(Contacts::figure(score), kind);
    }
    m_description = tr("Стыки столбцов: %1; сумма %2 бит")
                        .arg(told.join(QStringLiteral("; ")))
                        .arg(Contacts::figure(contacts.total(order)));
    setToolTip(m_description);
    setGeometry(m_grid.viewport()->geometry());
    QWidget::show();
    raise();
    update();
}

void ContactMarks::showDrop(int from, int to) {
    m_from = from;
    m_to = to;
    update();
}

// The marks follow the viewport's size; while they are shown, a column is dragged by its key cell.
bool ContactMarks::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_viewport)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        setGeometry(m_viewport->geometry());
    if (!isVisible()) {
        m_dragFrom = -1;
        return false;
    }
    const int side = int(m_marks.size()) + 1;
    const auto placeAt = [&](const QPoint &at) {
        const int column = m_grid.columnAt(at.x());
        return std::clamp(column < 0 ? side - 1 : column, 0, side - 1);
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex cell = m_grid.indexAt(mouse->position().toPoint());
        if (mouse->button() != Qt::LeftButton || cell.row() != side || cell.column() >= side)
            return false;
        m_dragFrom = cell.column();
        showDrop(m_dragFrom, m_dragFrom);
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragFrom < 0)
            return false;
        showDrop(m_dragFrom, placeAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease: {
        if (m_dragFrom < 0)
            return false;
        const int from = std::exchange(m_dragFrom, -1);
        const int to = placeAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        showDrop(-1, -1);
        if (to != from)
            emit columnDragged(from, to);
        return true;
    }
    default:
        return false;
    }
}

void ContactMarks::paintEvent(QPaintEvent *) {
    const int places = int(m_marks.size()) + 1;
    const int top = m_grid.rowViewportPosition(0);
    const int keyRow = m_grid.rowViewportPosition(places);
    const int rowHeight = m_grid.rowHeight(places);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colours = m_grid.palette();
    QFont font = m_grid.font();
    font.setPixelSize(std::max(8, font.pixelSize() * 2 / 3));
    painter.setFont(font);
    for (int place = 1; place < places; ++place) {
        const Mark &mark = m_marks[place - 1];
        const int x = m_grid.columnViewportPosition(place);
        QPen pen;
        switch (mark.strength) {
        case Strength::Best:
            pen = QPen(colours.color(QPalette::Highlight), 4);
            break;
        case Strength::Ordinary:
            pen = QPen(colours.color(QPalette::Text), 2);
            break;
        case Strength::Poor:
            pen = QPen(colours.color(QPalette::PlaceholderText), 2, Qt::DotLine);
            break;
        }
        painter.setPen(pen);
        painter.drawLine(QPointF(x, top + 2), QPointF(x, keyRow - 2));
        // The figure on the key row, on a plate of the window's colour, a best neighbour's of the
        // accent's.
        const QString &figure = mark.figure;
        const int width = painter.fontMetrics().horizontalAdvance(figure) + 4;
        const QRect plate(x - width / 2, keyRow + rowHeight - painter.fontMetrics().height() - 1,
                          width, painter.fontMetrics().height());
        const bool best = mark.strength == Strength::Best;
        painter.fillRect(plate, colours.color(best ? QPalette::Highlight : QPalette::Window));
        painter.setPen(colours.color(best ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(plate, Qt::AlignCenter, figure);
    }
    if (m_from >= 0) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        for (const int place : {m_from, m_to}) {
            const QRect column(m_grid.columnViewportPosition(place), top, m_grid.columnWidth(place),
                               keyRow + rowHeight - top);
            painter.drawRect(column.adjusted(1, 1, -1, -1));
        }
    }
}
