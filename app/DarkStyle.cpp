#include "DarkStyle.h"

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

    // The window's own background is the fill of its two banners, so that they sit on it.
    const QColor window(0x25, 0x25, 0x25);
    const QColor base(0x18, 0x18, 0x19);
    const QColor text(0xe6, 0xe6, 0xe6);
    const QColor ruby(0x9b, 0x1b, 0x30);
    // Hints and disabled captions: 4.5:1 or more on every surface they are drawn on.
    const QColor muted(0xa6, 0xa6, 0xa6);

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3d));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, muted);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x38, 0x38, 0x3b));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(0xff, 0x8a, 0x98));
    palette.setColor(QPalette::Link, QColor(0xe0, 0x6c, 0x75));
    palette.setColor(QPalette::Highlight, ruby);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4e));
    palette.setColor(QPalette::Midlight, QColor(0x3f, 0x3f, 0x43));
    palette.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x32));
    palette.setColor(QPalette::Dark, QColor(0x12, 0x12, 0x13));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, muted);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x55, 0x30, 0x38));
    app.setPalette(palette);

    // The style draws a table's lines a shade darker than its window colour: a lighter one for
    // tables keeps the lines between the cells in sight on their dark base.
    QPalette table = palette;
    table.setColor(QPalette::Window, QColor(0x55, 0x55, 0x5a));
    QApplication::setPalette(table, "QTableView");
}
