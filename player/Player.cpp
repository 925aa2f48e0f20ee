#include "Player.h"

#include "StepClock.h"
#include "TimerClock.h"

Player::Player(WorkingGrid &grid, QObject *parent)
    : QObject(parent), m_grid(grid), m_timerClock(std::make_unique<TimerClock>()),
      m_clock(m_timerClock.get()) {}

Player::~Player() = default;

void Player::setPauseUnit(int milliseconds) {
    m_pauseUnit = milliseconds;
    if (m_state == State::Running && m_steps.value(m_index).units > 0)
        waitAfter(m_steps[m_index]);
}

void Player::setClock(StepClock *clock) {
    m_clock->cancel();
    m_clock = clock ? clock : m_timerClock.get();
    if (m_state == State::Running)
        waitAfter(m_steps[m_index]);
}

void Player::start(std::shared_ptr<const Script> script, Output output) {
    if (isRunning())
        stop();
    endReview();
    m_script = std::move(script);
    m_output = std::move(output);
    m_block = -1;
    m_steps.clear();
    m_index = -1;
    m_pastEnd = false;
    m_floor = 0;
    m_written = 0;
    m_views.clear();
    m_state = State::Running;
    if (m_script->keyed()) {
        m_grid.cells().setColumnCount(m_script->gridColumns());
        m_grid.cells().setRowCount(m_script->gridRows());
    }
    emit runChanged();
    advance();
}

void Player::pause() {
    if (m_state != State::Running)
        return;
    m_clock->cancel();
    m_state = State::Paused;
    emit pausedChanged(true);
    emit positionChanged();
}

// A resumed run shows the step in sight for a whole pause again, at the speed set now.
void Player::resume() {
    if (m_state != State::Paused)
        return;
    m_state = State::Running;
    emit pausedChanged(false);
    emit positionChanged();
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

const Step *Player::currentStep() const {
    if (m_state == State::Idle || m_pastEnd || m_index < 0)
        return nullptr;
    return &m_steps[m_index];
}

bool Player::canStepBack() const {
    if (m_state != State::Paused && m_state != State::Reviewing)
        return false;
    return m_pastEnd || position() > m_floor;
}

bool Player::canStepForward() const {
    return m_state == State::Paused || (m_state == State::Reviewing && !m_pastEnd);
}

void Player::stepBack() {
    if (!canStepBack())
        return;
    if (m_pastEnd) {
        // The last step left the grid as the run's end shows it.
        m_pastEnd = false;
        m_grid.setView(m_views.value(position()));
        emit stepShown(m_steps[m_index]);
    } else {
        takeBack();
    }
    emit positionChanged();
}

void Player::stepForward() {
    if (!canStepForward())
        return;
    if (loadNextStep()) {
        showNext();
    } else if (m_state == State::Paused) {
        end(false);
        return;
    } else {
        m_pastEnd = true;
        m_grid.setView(m_endView);
    }
    emit positionChanged();
}

void Player::keepOutputFromNowOn() {
    if (isReviewing())
        endReview();
    else if (isRunning())
        m_floor = position();
    emit positionChanged();
}

void Player::endReview() {
    if (m_state != State::Reviewing)
        return;
    if (!m_pastEnd) {
        clearTable();
        m_grid.setView(m_endView);
        m_output.append(m_script->result().mid(m_written));
    }
    forget();
}

// Shows every step that is followed at once, and then one that pauses; after the last step the
// run ends.
void Player::advance() {
    while (loadNextStep()) {
        showNext();
        if (m_state != State::Running)
            return;
        if (m_steps[m_index].units > 0) {
            waitAfter(m_steps[m_index]);
            return;
        }
    }
    end(false);
}

// Makes the step after the one in sight the next to show, working the next block out when this
// one is done; false after the last step.
bool Player::loadNextStep() {
    if (m_index + 1 < m_steps.size())
        return true;
    if (m_block + 1 >= m_script->blockCount())
        return false;
    ++m_block;
    m_steps = m_script->steps(m_block);
    m_index = -1;
    return true;
}

void Player::showNext() {
    ++m_index;
    const Step &step = m_steps[m_index];
    apply(step);
    const auto seen = m_views.constFind(position());
    if (seen != m_views.constEnd())
        m_grid.setView(*seen);
    else
        m_views.insert(position(), m_grid.view());
    emit stepShown(step);
}

// Takes the step in sight back: its cells get their texts from before it, its output leaves the
// output's end, and the grid looks as the step before left it.
void Player::takeBack() {
    const Step &step = m_steps[m_index];
    GridModel &cells = m_grid.cells();
    for (auto change = step.changes.crbegin(); change != step.changes.crend(); ++change)
        cells.setCell(change->column, change->row, change->before);
    if (!step.output.isEmpty()) {
        m_output.chop(int(step.output.size()));
        m_written -= step.output.size();
    }
    if (m_index == 0) {
        --m_block;
        m_steps = m_script->steps(m_block);
        m_index = int(m_steps.size());
    }
    --m_index;
    m_grid.setView(m_views.value(position()));
    emit stepShown(m_steps[m_index]);
}

void Player::apply(const Step &step) {
    GridModel &cells = m_grid.cells();
    for (const CellChange &change : step.changes)
        cells.setCell(change.column, change.row, change.after);
    if (step.selection.isSet())
        m_grid.selectRange(step.selection.left, step.selection.top, step.selection.right,
                           step.selection.bottom);
    if (!step.output.isEmpty()) {
        m_output.append(step.output);
        m_written += step.output.size();
    }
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

// A run that reached its last step stays to be looked back on; a stopped one is gone.
void Player::end(bool stopped) {
    m_clock->cancel();
    if (stopped || m_script->blockCount() == 0) {
        m_state = State::Idle;
        emit finished(stopped);
        forget();
        return;
    }
    m_state = State::Reviewing;
    m_pastEnd = true;
    m_endView = m_grid.view();
    emit finished(false);
    emit positionChanged();
}

void Player::forget() {
    m_state = State::Idle;
    m_script.reset();
    m_output = {};
    m_steps.clear();
    m_views.clear();
    emit runChanged();
    emit positionChanged();
}
