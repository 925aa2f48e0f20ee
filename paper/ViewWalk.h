#pragma once

#include "grid/GridModel.h"
#include "look/GridPainter.h"
#include "player/StepCursor.h"

#include <memory>

// A walk over a run's views, the steps that the window shows during one of its pauses, with the
// grid as each of them leaves it: the cells and the selection in sight. What the step pictures
// and the animation draw.
class ViewWalk {
public:
    explicit ViewWalk(std::shared_ptr<const Script> script);

    // Goes on to the next view; false past the last one.
    bool next();

    // The view's steps, and the numbers of its first and last as the run's steps are numbered
    // from 1; none before the first view.
    const QVector<Step> &steps() const { return m_steps; }
    qint64 first() const { return m_first; }
    qint64 last() const { return m_cursor.number(); }
    // Whether the view is the run's last.
    bool atEnd() const { return m_cursor.atEnd(); }

    // The grid as the view leaves it; the empty table before the first view.
    const GridPicture &picture() const { return m_picture; }

    // How many steps the run takes, and how many views.
    static qint64 stepCount(const Script &script);
    static int viewCount(std::shared_ptr<const Script> script);

private:
    GridModel m_cells;
    StepCursor m_cursor;
    QVector<Step> m_steps;
    qint64 m_first = 0;
    GridPicture m_picture;
};
