#pragma once

#include "GridLook.h"

#include "cipher/Script.h"
#include "grid/WorkingGrid.h"

#include <QStringList>

// A run's script shown on a grid of its own, one view at a time: each view is what the window
// shows during a pause of the run. The steps that the next one follows at once (a block's start,
// the key written beside the table, a block's end) are shown together with the step that
// pauses after them, and their sentences go before its own. The grid is the window's, in the
// window's palette and style, sized to the run's table.
class RunCamera {
public:
    RunCamera(const Script &script, const GridLook &look);

    // How many views the run has.
    static int viewCount(const Script &script);

    // Applies the steps of the next view; false when there are none left.
    bool next();

    // The grid as the last view left it, and the sentences of that view's steps, in order.
    WorkingGrid &grid() { return m_grid; }
    QStringList sentences() const { return m_sentences; }

private:
    const Script &m_script;
    WorkingGrid m_grid;
    int m_block = -1;
    QVector<Step> m_steps; // the steps of block m_block
    int m_index = 0;       // the next step to apply
    QStringList m_sentences;
};
