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
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QColor(0x7a, 0x7a, 0x7a));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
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
