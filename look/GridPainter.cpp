#include "GridPainter.h"

#include "Faces.h"
#include "Marks.h"
#include "Palette.h"

#include "cipher/Printable.h"

#include <QPainter>

GridStyle GridStyle::window(qreal scale) {
    const QPalette palette = Palette::dark();
    GridStyle style;
    style.cell = palette.color(QPalette::Base);
    style.lines = Palette::darkTableLines();
    style.ink = palette.color(QPalette::Text);
    style.selectedCell = palette.color(QPalette::Highlight);
    style.selectedInk = palette.color(QPalette::HighlightedText);
    style.keyCell = style.cell;
    style.keyInk = style.ink;
    style.numberInk = palette.color(QPalette::PlaceholderText);
    // White letters stay above 5:1 on both fills.
    style.rightCell = QColor(0x1f, 0x6f, 0x43);
    style.rightMark = QColor(0x8d, 0xe8, 0xb4);
    style.wrongCell = QColor(0x8c, 0x55, 0x00);
    style.wrongMark = QColor(0xff, 0xc7, 0x66);
    style.cursorMark = palette.color(QPalette::Text);
    style.font = Faces::font(QStringLiteral("Arial"), qRound(19 * scale));
    style.cellSize = QSizeF(qRound(45 * scale), qRound(30 * scale));
    style.lineWidth = std::max<qreal>(1, qRound(scale));
    return style;
}

GridStyle GridStyle::print(const QSizeF &cellSize, int dotsPerInch) {
    GridStyle style;
    style.cell = Qt::white;
    style.lines = QColor(0x40, 0x40, 0x40);
    style.ink = Qt::black;
    style.selectedCell = QColor(0xf2, 0xc6, 0xcc);
    style.selectedInk = Qt::black;
    style.keyCell = QColor(0xe8, 0xee, 0xf6);
    style.keyInk = QColor(0x1f, 0x3f, 0x8f);
    style.numberInk = QColor(0x70, 0x70, 0x70);
    style.rightCell = QColor(0xd4, 0xee, 0xdd);
    style.rightMark = QColor(0x1f, 0x6f, 0x43);
    style.wrongCell = QColor(0xfb, 0xe3, 0xc0);
    style.wrongMark = QColor(0x8c, 0x55, 0x00);
    style.cursorMark = Qt::black;
    style.font = Faces::font(QStringLiteral("Arial"), 10);
    // Letters about half a cell high.
    style.font.setPointSizeF(cellSize.height() * 0.5 * 72 / dotsPerInch);
    style.cellSize = cellSize;
    style.lineWidth = std::max(1.0, dotsPerInch / 300.0);
    return style;
}

namespace GridPainter {

QSizeF size(const GridPicture &picture, const GridStyle &style) {
    return QSizeF(picture.columns * style.cellSize.width(), picture.rows * style.cellSize.height());
}

void paint(QPainter &painter, const QPointF &at, const GridPicture &picture,
           const GridStyle &style) {
    const QSizeF cell = style.cellSize;
    const QRectF whole(at, size(picture, style));
    painter.save();
    painter.fillRect(whole, style.cell);
    QFont numberFont = style.font;
    if (style.font.pixelSize() > 0)
        numberFont.setPixelSize(std::max(6, style.font.pixelSize() * 45 / 100));
    else
        numberFont.setPointSizeF(style.font.pointSizeF() * 0.45);
    const Selection &selection = picture.selection;
    for (int column = 0; column < picture.columns; ++column) {
        for (int row = 0; row < picture.rows; ++row) {
            const QRectF box(at.x() + column * cell.width(), at.y() + row * cell.height(),
                             cell.width(), cell.height());
            const bool selected = selection.isSet() && column >= selection.left &&
                                  column <= selection.right && row >= selection.top &&
                                  row <= selection.bottom;
            const bool key = column == picture.keyColumn || row == picture.keyRow;
            if (selected || key)
                painter.fillRect(box, selected ? style.selectedCell : style.keyCell);
            const QColor ink = selected ? style.selectedInk : key ? style.keyInk : style.ink;
            const QString text = picture.cells ? picture.cells->cell(column, row) : QString();
            const QString mark =
                text.size() == 1 ? Printable::name(text.front().unicode()) : QString();
            if (!mark.isEmpty()) {
                Marks::paint(painter, box, style.font, mark, ink);
            } else if (!text.isEmpty()) {
                QFont font = style.font;
                font.setItalic(key);
                painter.setFont(font);
                painter.setPen(ink);
                painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
            }
            const int number = picture.numbers.value(column * picture.rows + row);
            if (number > 0) {
                painter.setFont(numberFont);
                painter.setPen(style.numberInk);
                painter.drawText(box.adjusted(cell.width() * 0.06, 0, 0, 0),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                                 QString::number(number));
            }
        }
    }
    painter.setPen(QPen(style.lines, style.lineWidth));
    for (int column = 0; column <= picture.columns; ++column)
        painter.drawLine(QPointF(at.x() + column * cell.width(), whole.top()),
                         QPointF(at.x() + column * cell.width(), whole.bottom()));
    for (int row = 0; row <= picture.rows; ++row)
        painter.drawLine(QPointF(whole.left(), at.y() + row * cell.height()),
                         QPointF(whole.right(), at.y() + row * cell.height()));
    painter.restore();
}

void paintAnswerMark(QPainter &painter, const QRectF &box, AnswerMark mark,
                     const GridStyle &style) {
    if (mark == AnswerMark::None)
        return;
    const qreal width = style.lineWidth * 2;
    const QColor colour = mark == AnswerMark::Right   ? style.rightMark
                          : mark == AnswerMark::Wrong ? style.wrongMark
                                                      : style.cursorMark;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, mark == AnswerMark::Cursor ? width * 1.5 : width);
    pen.setStyle(mark == AnswerMark::Wrong ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = pen.widthF() / 2 + style.lineWidth;
    painter.drawRect(box.adjusted(inset, inset, -inset, -inset));
    if (mark == AnswerMark::Cursor) {
        // A light frame inside the dark one: the cursor shows on any fill, an answer's included.
        QPen inner(Qt::white, width);
        painter.setPen(inner);
        const qreal in = inset + pen.widthF() / 2 + width / 2;
        painter.drawRect(box.adjusted(in, in, -in, -in));
        painter.restore();
        return;
    }
    // The sign in the top right corner, a quarter of the cell's height.
    const qreal side = box.height() / 4;
    const QRectF corner(box.right() - side - 2 * width, box.top() + 2 * width, side, side);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    if (mark == AnswerMark::Right) {
        const QPointF tick[] = {{corner.left(), corner.center().y()},
                                {corner.left() + side * 0.4, corner.bottom()},
                                {corner.right(), corner.top()}};
        painter.drawPolyline(tick, 3);
    } else if (mark == AnswerMark::Wrong) {
        painter.drawLine(corner.topLeft(), corner.bottomRight());
        painter.drawLine(corner.bottomLeft(), corner.topRight());
    }
    painter.restore();
}

} // namespace GridPainter
