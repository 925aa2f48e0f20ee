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

private:
    struct Item {
        QWidget *control;
        QRect design;
        int edges;
    };
    QSize m_designSize;
    QVector<Item> m_items;
};
