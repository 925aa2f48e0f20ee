#include "DarkStyle.h"

#include "look/Palette.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Fusion draws the edge of a field or a table a shade darker than the window, out of sight on a
// dark one. This style draws it over in a grey that stands 3.5:1 from the window, and leaves
// the focus ring that Fusion draws inside it.
class EdgedStyle : public QProxyStyle {
public:
    explicit EdgedStyle(QStyle *fusion) : QProxyStyle(fusion) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_FrameLineEdit && element != PE_Frame)
            return;
        // Each side is filled as a band one logical pixel wide rather than stroked as a line: at a
        // fractional scale a line falls between device pixels and may be lost, a band covers at
        // least one whole device pixel.
        const QRectF edge(option->rect);
        const QColor grey(0x7a, 0x7a, 0x7a);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(QRectF(edge.left(), edge.top(), edge.width(), 1), grey);
        painter->fillRect(QRectF(edge.left(), edge.bottom() - 1, edge.width(), 1), grey);
        painter->fillRect(QRectF(edge.left(), edge.top(), 1, edge.height()), grey);
        painter->fillRect(QRectF(edge.right() - 1, edge.top(), 1, edge.height()), grey);
        painter->restore();
    }
};

} // namespace

void applyDarkStyle(QApplication &app) {
    app.setStyle(new EdgedStyle(QStyleFactory::create(QStringLiteral("Fusion"))));

    const QPalette palette = Palette::dark();
    app.setPalette(palette);

    // The style draws a table's lines a shade darker than its window colour: a lighter one for
    // tables keeps the lines between the cells in sight on their dark base.
    QPalette table = palette;
    table.setColor(QPalette::Window, Palette::darkTableLines());
    QApplication::setPalette(table, "QTableView");
}
