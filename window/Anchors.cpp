#include "Anchors.h"

#include <QWidget>

#include <algorithm>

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

QRect Anchors::scaled(QRect design) const {
    return {qRound(design.x() * m_scale), qRound(design.y() * m_scale),
            qRound(design.width() * m_scale), qRound(design.height() * m_scale)};
}

QSize Anchors::designSize() const {
    return scaled(QRect(QPoint(), m_designSize)).size();
}

void Anchors::setScale(qreal scale) {
    m_scale = scale;
    for (const Item &item : m_items)
        item.control->resize(scaled(item.design).size());
}

void Anchors::apply(QSize clientSize) const {
    const QSize growth = clientSize - designSize();
    // Centred content that does not fit shrinks as the window would.
    const int dx = m_centred ? std::min(0, growth.width()) : growth.width();
    const int dy = m_centred ? std::min(0, growth.height()) : growth.height();
    const QPoint origin =
        m_centred ? QPoint(std::max(0, growth.width() / 2), std::max(0, growth.height() / 2))
                  : QPoint();
    for (const Item &item : m_items) {
        const QRect design = scaled(item.design).translated(origin);
        const auto [x, width] = follow(design.x(), design.width(), item.control->width(),
                                       item.edges & Left, item.edges & Right, dx);
        const auto [y, height] = follow(design.y(), design.height(), item.control->height(),
                                        item.edges & Top, item.edges & Bottom, dy);
        item.control->setGeometry(x, y, width, height);
    }
}
