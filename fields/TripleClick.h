#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>

// Tells a third click of the left button, soon after a double click and where it was.
class TripleClick {
public:
    void doubleClicked(const QMouseEvent &event) {
        m_doubleClicked = event.button() == Qt::LeftButton;
        m_time = event.timestamp();
        m_point = event.position().toPoint();
    }

    bool isThird(const QMouseEvent &event) {
        const bool third =
            m_doubleClicked && event.button() == Qt::LeftButton &&
            event.timestamp() - m_time < quint64(QApplication::doubleClickInterval()) &&
            (event.position().toPoint() - m_point).manhattanLength() <
                QApplication::startDragDistance();
        m_doubleClicked = false;
        return third;
    }

private:
    quint64 m_time = 0;
    QPoint m_point;
    bool m_doubleClicked = false;
};
