#include "StepCursor.h"

#include "grid/GridModel.h"

StepCursor::StepCursor(std::shared_ptr<const Script> script, GridModel &cells)
    : m_script(std::move(script)), m_cells(cells) {}

const Step *StepCursor::current() const {
    return m_index >= 0 ? &m_steps[m_index] : nullptr;
}

bool StepCursor::atEnd() const {
    return m_index + 1 >= m_steps.size() && m_block + 1 >= m_script->blockCount();
}

const Step *StepCursor::upcoming() const {
    return m_index + 1 < m_steps.size() ? &m_steps[m_index + 1] : nullptr;
}

// Makes the step after the one in sight the next one, working the next block out when this one
// is done; false after the last step.
bool StepCursor::loadNext() {
    if (m_index + 1 < m_steps.size())
        return true;
    if (m_block + 1 >= m_script->blockCount())
        return false;
    m_steps = m_script->steps(++m_block);
    m_index = -1;
    return true;
}

const Step *StepCursor::forward() {
    if (!loadNext())
        return nullptr;
    const Step &step = m_steps[++m_index];
    for (const CellChange &change : step.changes)
        m_cells.setCell(change.column, change.row, change.after);
    ++m_number;
    m_written += step.output.size();
    return &step;
}

void StepCursor::back() {
    if (m_index < 0)
        return;
    const Step &step = m_steps[m_index];
    for (auto change = step.changes.crbegin(); change != step.changes.crend(); ++change)
        m_cells.setCell(change->column, change->row, change->before);
    --m_number;
    m_written -= step.output.size();
    if (m_index > 0 || m_block == 0) {
        --m_index;
        return;
    }
    m_steps = m_script->steps(--m_block);
    m_index = int(m_steps.size()) - 1;
}

QVector<Step> StepCursor::nextView() {
    QVector<Step> view;
    while (const Step *step = forward()) {
        view.append(*step);
        if (step->units > 0)
            break;
    }
    return view;
}

void StepCursor::clearTable(const Script &script, GridModel &cells) {
    for (const int column : script.tableColumns())
        cells.emptyColumn(column);
}
