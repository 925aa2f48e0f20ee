#include "Anchors.h"

#include <QWidget>

namespace {

// The start and length of a control along one axis, for a growth of `delta` over the design.
std::pair<int, int> follow(int start, int length, int currentLength, bool nearEdge, bool farEdge,
                           int delta) {
    if (nearEdge && farEdge)
        return {start, length + delta};
    if (farEdge)
        return {start + delta, currentLength};
    return {start, currentLength};
}

} // namespace

void Anchors::place(QWidget *control, QRect design, int edges) {
    control->setGeometry(design);
    m_items.append({control, design, edges});
}

void Anchors::apply(QSize clientSize) const {
    const int dx = clientSize.width() - m_designSize.width();
    const int dy = clientSize.height() - m_designSize.height();
    for (const Item &item : m_items) {
        const auto [x, width] = follow(item.design.x(), item.design.width(), item.control->width(),
                                       item.edges & Left, item.edges & Right, dx);
        const auto [y, height] =
            follow(item.design.y(), item.design.height(), item.control->height(), item.edges & Top,
                   item.edges & Bottom, dy);
        item.control->setGeometry(x, y, width, height);
    }
}
