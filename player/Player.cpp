#include "Player.h"

#include "StepClock.h"
#include "TimerClock.h"

Player::Player(WorkingGrid &grid, QObject *parent)
    : QObject(parent), m_grid(grid), m_timerClock(std::make_unique<TimerClock>()),
      m_clock(m_timerClock.get()) {}

Player::~Player() = default;

void Player::setPauseUnit(int milliseconds) {
    m_pauseUnit = milliseconds;
    if (m_state == State::Running && m_cursor->current()->units > 0)
        waitAfter(*m_cursor->current());
}

void Player::setClock(StepClock *clock) {
    m_clock->cancel();
    m_clock = clock ? clock : m_timerClock.get();
    if (m_state == State::Running)
        waitAfter(*m_cursor->current());
}

std::shared_ptr<const Script> Player::script() const {
    return m_cursor ? m_cursor->sharedScript() : nullptr;
}

void Player::start(std::shared_ptr<const Script> script, Output output) {
    if (isRunning())
        stop();
    endReview();
    m_cursor = std::make_unique<StepCursor>(std::move(script), m_grid.cells());
    m_output = std::move(output);
    m_pastEnd = false;
    m_floor = 0;
    m_furthest = 0;
    m_views.clear();
    m_state = State::Running;
    const Script &run = m_cursor->script();
    if (run.keyed()) {
        m_grid.cells().setColumnCount(run.gridColumns());
        m_grid.cells().setRowCount(run.gridRows());
    }
    m_grid.cells().setKeyed(run.keyed());
    emit runChanged();
    advance();
}

// A pause while a question waits lets the question go.
void Player::pause() {
    if (m_state == State::Asking)
        closeQuestion(State::Running, false);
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
    waitAfter(*m_cursor->current());
}

void Player::stop() {
    if (!isRunning())
        return;
    if (m_state == State::Asking)
        closeQuestion(State::Running, false);
    m_clock->cancel();
    StepCursor::clearTable(m_cursor->script(), m_grid.cells());
    end(true);
}

const Step *Player::currentStep() const {
    if (m_state == State::Idle || m_pastEnd)
        return nullptr;
    return m_cursor->current();
}

void Player::setPractice(bool practice) {
    m_practice = practice;
    if (!practice && m_state == State::Asking)
        playAsked();
}

void Player::playAsked(int hold) {
    if (m_state != State::Asking)
        return;
    if (hold > 0) {
        m_clock->wait(hold, [this] { playAsked(); });
        return;
    }
    closeQuestion(State::Running, true);
    showNext();
    emit positionChanged();
    waitAfter(*m_cursor->current());
}

// The run leaves the question for `state`.
void Player::closeQuestion(State state, bool played) {
    m_state = state;
    emit questionClosed(played);
}

const Step *Player::askedStep() const {
    return m_state == State::Asking ? m_cursor->upcoming() : nullptr;
}

bool Player::canStepBack() const {
    if (m_state != State::Paused && m_state != State::Reviewing && m_state != State::Asking)
        return false;
    return m_pastEnd || m_cursor->number() > std::max<qint64>(m_floor, 1);
}

bool Player::canStepForward() const {
    return m_state == State::Paused || m_state == State::Asking ||
           (m_state == State::Reviewing && !m_pastEnd);
}

// Stepping back from a question pauses the run; stepping forward plays the step asked about.
void Player::stepBack() {
    if (!canStepBack())
        return;
    if (m_state == State::Asking)
        pause();
    if (m_pastEnd) {
        // The last step left the grid as the run's end shows it.
        m_pastEnd = false;
        m_grid.setView(m_views.value(m_cursor->number()));
        emit stepShown(*m_cursor->current());
    } else {
        takeBack();
    }
    emit positionChanged();
}

void Player::stepForward() {
    if (!canStepForward())
        return;
    if (m_state == State::Asking) {
        playAsked();
        return;
    }
    if (!m_cursor->atEnd()) {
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
        m_floor = m_cursor->number();
    emit positionChanged();
}

void Player::endReview() {
    if (m_state != State::Reviewing)
        return;
    if (!m_pastEnd) {
        StepCursor::clearTable(m_cursor->script(), m_grid.cells());
        m_grid.setView(m_endView);
        m_output.append(m_cursor->script().result().mid(m_cursor->written()));
    }
    forget();
}

// Shows every step that is followed at once, and then one that pauses; after the last step the
// run ends. In practice it stops before a step to ask about it.
void Player::advance() {
    while (!m_cursor->atEnd()) {
        if (ask())
            return;
        showNext();
        if (m_state != State::Running)
            return;
        if (m_cursor->current()->units > 0) {
            waitAfter(*m_cursor->current());
            return;
        }
    }
    end(false);
}

// Asks about the next step, when practice is on, it has not been shown and it can be worked out.
bool Player::ask() {
    const Step *next = m_cursor->upcoming();
    if (!m_practice || !next || m_cursor->number() < m_furthest)
        return false;
    const std::optional<Question> question = Question::before(m_cursor->script(), *next);
    if (!question || (m_askFilter && !m_askFilter(*question, *next)))
        return false;
    m_clock->cancel();
    m_state = State::Asking;
    emit asked(*question, m_cursor->number() + 1);
    emit positionChanged();
    return true;
}

// Shows the next step: its cells, its selection and its output; the grid's view is as it was
// when the step first came.
void Player::showNext() {
    const Step &step = *m_cursor->forward();
    if (step.selection.isSet())
        m_grid.selectRange(step.selection.left, step.selection.top, step.selection.right,
                           step.selection.bottom);
    if (!step.output.isEmpty())
        m_output.append(step.output);
    m_furthest = std::max(m_furthest, m_cursor->number());
    const auto seen = m_views.constFind(m_cursor->number());
    if (seen != m_views.constEnd())
        m_grid.setView(*seen);
    else
        m_views.insert(m_cursor->number(), m_grid.view());
    emit stepShown(step);
}

// Takes the step in sight back: its cells get their texts from before it, its output leaves the
// output's end, and the grid looks as the step before left it.
void Player::takeBack() {
    const qsizetype output = m_cursor->current()->output.size();
    m_cursor->back();
    if (output > 0)
        m_output.chop(int(output));
    m_grid.setView(m_views.value(m_cursor->number()));
    emit stepShown(*m_cursor->current());
}

void Player::waitAfter(const Step &step) {
    if (step.units == 0) {
        advance();
        return;
    }
    m_clock->wait(step.units * m_pauseUnit, [this] { advance(); });
}

// A run that reached its last step stays to be looked back on; a stopped one is gone.
void Player::end(bool stopped) {
    m_clock->cancel();
    if (stopped || m_cursor->script().blockCount() == 0) {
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

// The table is empty, and nothing stays highlighted in it.
void Player::forget() {
    m_grid.clearHighlight();
    m_state = State::Idle;
    m_cursor.reset();
    m_output = {};
    m_views.clear();
    emit runChanged();
    emit positionChanged();
}
