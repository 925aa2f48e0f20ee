#pragma once

#include <QFont>

#include <functional>

class QAbstractItemDelegate;
class QObject;

// How the window dresses its grid, so that the paper shows the cells as the window does: the
// face of the cells and, when there is one, what makes the delegate that draws them.
struct GridLook {
    QFont font;
    std::function<QAbstractItemDelegate *(QObject *parent)> delegate;
};
