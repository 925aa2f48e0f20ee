#pragma once

#include <QRect>
#include <QSize>
#include <QVector>

class QWidget;

// Keeps controls at their places as the window's client area changes size. A control anchored
// to both left and right widens with the window, one anchored to the right only moves with the
// right edge; likewise top, bottom and height.
class Anchors {
public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8, LeftTop = Left | Top };

    explicit Anchors(QSize designSize) : m_designSize(designSize) {}

    // Places the control at `design` (its place at the design size) and remembers its anchors.
    void place(QWidget *control, QRect design, int edges = LeftTop);
    void apply(QSize clientSize) const;
    // Zooms the design: every place and size, the design size among them, `scale` times its own.
    // Each control takes its design size at the scale; one that sizes itself to its text may
    // size itself again afterwards.
    void setScale(qreal scale);
    qreal scale() const { return m_scale; }
    // Keeps the design's size and centres it in the client area, which nothing then follows.
    void setCentred(bool centred) { m_centred = centred; }
    QSize designSize() const;

private:
    struct Item {
        QWidget *control;
        QRect design;
        int edges;
    };
    QRect scaled(QRect design) const;

    QSize m_designSize;
    qreal m_scale = 1;
    bool m_centred = false;
    QVector<Item> m_items;
};
