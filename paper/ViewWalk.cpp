#include "ViewWalk.h"

ViewWalk::ViewWalk(std::shared_ptr<const Script> script)
    : m_cells(script->gridColumns(), script->gridRows()), m_cursor(script, m_cells) {
    m_picture.cells = &m_cells.store();
    m_picture.columns = script->gridColumns();
    m_picture.rows = script->gridRows();
}

bool ViewWalk::next() {
    m_first = m_cursor.number() + 1;
    m_steps = m_cursor.nextView();
    // A step that leaves the selection as it is keeps the one before it in sight.
    for (const Step &step : m_steps)
        if (step.selection.isSet())
            m_picture.selection = step.selection;
    return !m_steps.isEmpty();
}

qint64 ViewWalk::stepCount(const Script &script) {
    qint64 count = 0;
    for (int block = 0; block < script.blockCount(); ++block)
        count += script.steps(block).size();
    return count;
}

int ViewWalk::viewCount(std::shared_ptr<const Script> script) {
    ViewWalk walk(std::move(script));
    int views = 0;
    while (walk.next())
        ++views;
    return views;
}
