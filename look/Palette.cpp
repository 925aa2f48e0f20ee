#include "Palette.h"

namespace Palette {

QPalette dark() {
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
    return palette;
}

QColor darkTableLines() {
    return QColor(0x55, 0x55, 0x5a);
}

} // namespace Palette
