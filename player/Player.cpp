#include "Player.h"

#include "StepClock.h"
#include "TimerClock.h"

#include "grid/WorkingGrid.h"

Player::Player(WorkingGrid &grid, QObject *parent)
    : QObject(parent), m_grid(grid), m_timerClock(std::make_unique<TimerClock>()),
      m_clock(m_timerClock.get()) {}

Player::~Player() = default;

void Player::setPauseUnit(int milliseconds) {
    m_pauseUnit = milliseconds;
    if (m_state == State::Running && m_index >= 0 && m_steps[m_index].units > 0)
        waitAfter(m_steps[m_index]);
}

void Player::setClock(StepClock *clock) {
    m_clock->cancel();
    m_clock = clock ? clock : m_timerClock.get();
    if (m_state == State::Running && m_index >= 0)
        waitAfter(m_steps[m_index]);
}

void Player::start(std::shared_ptr<const Script> script, Output output) {
    if (isRunning())
        stop();
    m_script = std::move(script);
    m_output = std::move(output);
    m_block = -1;
    m_steps.clear();
    m_index = -1;
    m_state = State::Running;
    emit runChanged();
    if (m_script->keyed()) {
        m_grid.cells().setColumnCount(m_script->gridColumns());
        m_grid.cells().setRowCount(m_script->gridRows());
    }
    advance();
}

void Player::pause() {
    if (m_state != State::Running)
        return;
    m_clock->cancel();
    m_state = State::Paused;
    emit pausedChanged(true);
}

// A resumed run shows the step it was paused at for a whole pause again, at the speed set now.
void Player::resume() {
    if (m_state != State::Paused)
        return;
    m_state = State::Running;
    emit pausedChanged(false);
    waitAfter(m_steps[m_index]);
}

void Player::stop() {
    if (!isRunning())
        return;
    m_clock->cancel();
    clearTable();
    // No line stays highlighted: the selection shrinks to the cell it ends at.
    const QModelIndex current = m_grid.currentIndex();
    if (current.isValid())
        m_grid.Select_Cell(current.column(), current.row());
    end(true);
}

// Shows every step that is followed at once, and then one that pauses; after the last step the
// run ends.
void Player::advance() {
    while (moveToNextStep()) {
        const Step &step = m_steps[m_index];
        apply(step);
        if (!isRunning())
            return;
        if (step.units > 0) {
            waitAfter(step);
            return;
        }
    }
    end(false);
}

bool Player::moveToNextStep() {
    while (m_index + 1 >= m_steps.size()) {
        if (m_block + 1 >= m_script->blockCount())
            return false;
        ++m_block;
        m_steps = m_script->steps(m_block);
        m_index = -1;
    }
    ++m_index;
    return true;
}

void Player::apply(const Step &step) {
    GridModel &cells = m_grid.cells();
    for (const CellChange &change : step.changes)
        cells.setCell(change.column, change.row, change.after);
    if (step.selection.isSet())
        m_grid.selectRange(step.selection.left, step.selection.top, step.selection.right,
                           step.selection.bottom);
    if (!step.output.isEmpty())
        m_output(step.output);
    if (step.kind == Step::BlockStarted)
        emit blockStarted(step.block + 1, m_script->blockCount());
    emit stepShown(step);
}

void Player::waitAfter(const Step &step) {
    if (step.units == 0) {
        advance();
        return;
    }
    m_clock->wait(step.units * m_pauseUnit, [this] { advance(); });
}

// Empties what a block's table takes: columns 0..width, and with a key the column after them
// and column `height`.
void Player::clearTable() {
    const int width = m_script->width();
    const int last = m_script->keyed() ? width + 1 : width;
    for (int column = 0; column <= last; ++column)
        m_grid.cells().emptyColumn(column);
    if (m_script->keyed())
        m_grid.cells().emptyColumn(m_script->height());
}

void Player::end(bool stopped) {
    m_state = State::Idle;
    m_output = nullptr;
    emit finished(stopped);
    emit runChanged();
}
