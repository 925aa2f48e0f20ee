#include "Practice.h"

#include "cipher/Narration.h"
#include "grid/WorkingGrid.h"
#include "player/Player.h"

#include <QAction>

Practice::Practice(Player &player, WorkingGrid &grid, QObject *parent)
    : QObject(parent), m_player(player), m_grid(grid),
      m_action(new QAction(tr("Проверь себя"), this)) {
    m_action->setObjectName(QStringLiteral("Practice"));
    m_action->setCheckable(true);
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_action->setShortcutContext(Qt::WindowShortcut);
    m_action->setToolTip(tr("Проверь себя: отвечать на вопрос перед каждым шагом (Ctrl+T)"));
    m_flash.setSingleShot(true);
    m_flash.setInterval(kFlash);
    connect(&m_flash, &QTimer::timeout, this, [this] {
        if (!m_question)
            m_grid.clearAnswerMarks();
    });
    connect(m_action, &QAction::toggled, this, &Practice::turned);
    connect(&m_player, &Player::asked, this, &Practice::asked);
    connect(&m_player, &Player::questionClosed, this, &Practice::closed);
    connect(&m_player, &Player::runChanged, this, &Practice::restart);
    connect(&m_grid, &WorkingGrid::chosen, this, &Practice::chosen);
}

QString Practice::titlePart() const {
    QString part;
    if (m_asked > 0)
        part = tr(", верно %1 из %2").arg(m_right).arg(m_asked);
    if (m_player.isAsking())
        part += tr(", вопрос");
    return part;
}

QString Practice::verdict() const {
    return m_asked > 0 ? verdict(m_right, m_asked) : QString();
}

QString Practice::verdict(int right, int asked) {
    return tr("Проверка: верно %1 из %2 (%3 %)")
        .arg(right)
        .arg(asked)
        .arg(qRound(100.0 * right / asked));
}

// Turned off, a question that waits goes unanswered and uncounted, and the run goes on.
void Practice::turned(bool on) {
    if (!on && m_question) {
        m_question.reset();
        m_grid.setAnswering(false);
        m_grid.clearAnswerMarks();
    }
    m_player.setPractice(on);
}

// The grid takes the focus with its cursor on the cell in sight, or, with none, in the middle.
void Practice::asked(const Question &question, qint64 step) {
    m_question = question;
    m_step = step;
    m_missed = false;
    m_flash.stop();
    m_grid.clearAnswerMarks();
    m_grid.setAnswering(true);
    const QModelIndex current = m_grid.currentIndex();
    m_grid.moveCursorTo(current.isValid() ? QPoint(current.column(), current.row())
                                          : QPoint(m_grid.cells().columnCount() / 2,
                                                   m_grid.cells().rowCount() / 2));
    m_grid.setFocus(Qt::OtherFocusReason);
    emit told(question.text());
    emit changed();
}

void Practice::chosen(const QPoint &cell) {
    if (!m_question)
        return;
    const Question question = *m_question;
    if (question.isRight(cell)) {
        count(true);
        m_question.reset();
        if (!m_missed)
            m_grid.clearAnswerMarks();
        for (const QPoint &right : question.answer)
            m_grid.setAnswerMark(right, AnswerMark::Right);
        m_flash.start();
        m_player.playAsked();
        return;
    }
    count(false);
    m_missed = true;
    // A line asked about is chosen by any of its cells: the whole line is marked wrong.
    if (question.kind == Question::LineMoved) {
        const bool columns = question.line == Line::Columns;
        const int along = columns ? m_grid.cells().rowCount() : m_grid.cells().columnCount();
        for (int i = 0; i < along; ++i)
            m_grid.setAnswerMark(columns ? QPoint(cell.x(), i) : QPoint(i, cell.y()),
                                 AnswerMark::Wrong);
    } else {
        m_grid.setAnswerMark(cell, AnswerMark::Wrong);
    }
    for (const QPoint &right : question.answer)
        m_grid.setAnswerMark(right, AnswerMark::Right);
    m_grid.moveCursorTo(question.answer.value(0));
    if (const Step *step = m_player.askedStep())
        emit told(Narration::describe(*m_player.script(), *step));
}

// A step played by «Шаг вперёд» before any answer counts as a wrong answer; a pause, a step back
// or a stop lets the question go, and it is asked again when the run comes back to its step.
void Practice::closed(bool played) {
    if (played && m_question)
        count(false);
    m_question.reset();
    m_grid.setAnswering(false);
    if (!m_flash.isActive())
        m_grid.clearAnswerMarks();
    emit changed();
}

void Practice::count(bool right) {
    if (m_step <= m_counted)
        return;
    m_counted = m_step;
    ++m_asked;
    if (right)
        ++m_right;
    emit changed();
}

void Practice::restart() {
    m_question.reset();
    m_counted = 0;
    m_right = 0;
    m_asked = 0;
    m_flash.stop();
    m_grid.setAnswering(false);
    m_grid.clearAnswerMarks();
    emit changed();
}
