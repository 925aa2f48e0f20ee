#include "RunCamera.h"

#include "cipher/Narration.h"

RunCamera::RunCamera(const Script &script, const GridLook &look)
    : m_script(script), m_grid(script.gridColumns(), script.gridRows()) {
    m_grid.setFont(look.font);
    if (look.delegate)
        m_grid.setItemDelegate(look.delegate(&m_grid));
    m_grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * m_grid.frameWidth();
    m_grid.resize(script.gridColumns() * WorkingGrid::kCellWidth + frame,
                  script.gridRows() * WorkingGrid::kCellHeight + frame);
    // Laid out and polished as a shown widget is, without appearing anywhere.
    m_grid.setAttribute(Qt::WA_DontShowOnScreen);
    m_grid.show();
}

int RunCamera::viewCount(const Script &script) {
    int views = 0;
    bool pending = false;
    for (int block = 0; block < script.blockCount(); ++block) {
        for (const Step &step : script.steps(block)) {
            pending = step.units == 0;
            if (!pending)
                ++views;
        }
    }
    return pending ? views + 1 : views;
}

bool RunCamera::next() {
    m_sentences.clear();
    bool applied = false;
    for (;;) {
        while (m_index >= m_steps.size()) {
            if (m_block + 1 >= m_script.blockCount())
                return applied;
            m_steps = m_script.steps(++m_block);
            m_index = 0;
        }
        const Step &step = m_steps[m_index++];
        for (const CellChange &change : step.changes)
            m_grid.cells().setCell(change.column, change.row, change.after);
        if (step.selection.isSet())
            m_grid.selectRange(step.selection.left, step.selection.top, step.selection.right,
                               step.selection.bottom);
        m_sentences.append(Narration::describe(m_script, step));
        applied = true;
        if (step.units > 0)
            return true;
    }
}
