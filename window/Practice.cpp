#include "Practice.h"

#include "cipher/KeyOrder.h"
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
    m_player.setAskFilter(
        [this](const Question &question, const Step &step) { return wanted(question, step); });
    connect(m_action, &QAction::toggled, this, &Practice::turned);
    connect(&m_player, &Player::asked, this, &Practice::asked);
    connect(&m_player, &Player::questionClosed, this, &Practice::closed);
    connect(&m_player, &Player::finished, this, &Practice::finished);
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
    if (m_stopped)
        return m_asked > 0 ? tr("Проверка прервана: верно %1 из %2").arg(m_right).arg(m_asked)
                           : QString();
    if (!m_practised)
        return QString();
    if (m_questions == 0)
        return tr("Проверка: в этом прогоне не о чем было спросить — каждый шаг был единственно "
                  "возможным");
    if (m_asked == 0)
        return QString();
    QString line = verdict(m_right, m_asked);
    int most = 0;
    Misconception::Kind kind = Misconception::None;
    for (auto it = m_mistakes.cbegin(); it != m_mistakes.cend(); ++it) {
        if (it.value() > most || (it.value() == most && it.key() < int(kind))) {
            most = it.value();
            kind = Misconception::Kind(it.key());
        }
    }
    if (most > 0)
        line += tr(". Чаще всего: %1").arg(Misconception::name(kind));
    return line;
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

// After a run of right answers, a letter is asked only at the top of its column.
bool Practice::wanted(const Question &question, const Step &step) const {
    const bool letter =
        question.kind == Question::LetterRead || question.kind == Question::LetterWritten;
    return !letter || m_streak < kFading || step.row == 0;
}

// The grid takes the focus with its cursor on the cell in sight, or, with none, in the middle,
// and shows what answers: for a line, the key's row or column with all the lines; for a block's
// first letter, the table's top left corner; for any other letter, the corner and the cell in
// sight.
void Practice::asked(const Question &question, qint64 step) {
    m_question = question;
    m_step = step;
    m_missed = false;
    ++m_questions;
    m_grid.clearAnswerMarks();
    m_grid.setAnswering(true);
    const GridModel &cells = m_grid.cells();
    const QModelIndex current = m_grid.currentIndex();
    const QPoint cursor = current.isValid() ? QPoint(current.column(), current.row())
                                            : QPoint(cells.columnCount() / 2, cells.rowCount() / 2);
    const int lastColumn = cells.columnCount() - 1;
    const int lastRow = cells.rowCount() - 1;
    // The table's lines win over the key's other line where the view cannot hold both, and the
    // line the place calls for stays in sight with its key character, the view moving no further
    // than it needs from the table's first line.
    const QPoint answer = question.answer.value(0);
    if (question.kind == Question::LineMoved && question.line == Line::Columns)
        m_grid.showCells(
            {QPoint(lastColumn, lastRow), QPoint(0, lastRow), QPoint(answer.x(), lastRow)});
    else if (question.kind == Question::LineMoved)
        m_grid.showCells(
            {QPoint(lastColumn, lastRow), QPoint(lastColumn, 0), QPoint(lastColumn, answer.y())});
    else if (question.kind == Question::FirstLetterWritten ||
             question.kind == Question::FirstLetterRead)
        m_grid.showCells({QPoint(0, 0)});
    else
        m_grid.showCells({QPoint(0, 0), cursor});
    m_grid.moveCursorTo(cursor, false);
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
        m_player.playAsked(kFlash);
        return;
    }
    const Step *step = m_player.askedStep();
    if (!step)
        return;
    const Misconception mistake =
        Misconception::explain(*m_player.script(), *step, question, m_grid.cells().store(), cell);
    if (mistake.kind == Misconception::NotACandidate) {
        emit told(mistake.sentence);
        return;
    }
    wrong(question, cell, mistake);
}

void Practice::wrong(const Question &question, const QPoint &cell, const Misconception &mistake) {
    if (m_step > m_counted && mistake.kind != Misconception::None)
        ++m_mistakes[mistake.kind];
    count(false);
    m_missed = true;
    // A line asked about is chosen by any of its cells: the whole line is marked wrong, and the
    // cursor goes to the right line at the cell chosen.
    QPoint cursor = question.answer.value(0);
    if (question.kind == Question::LineMoved) {
        const bool columns = question.line == Line::Columns;
        const int along = columns ? m_grid.cells().rowCount() : m_grid.cells().columnCount();
        for (int i = 0; i < along; ++i)
            m_grid.setAnswerMark(columns ? QPoint(cell.x(), i) : QPoint(i, cell.y()),
                                 AnswerMark::Wrong);
        cursor = columns ? QPoint(cursor.x(), cell.y()) : QPoint(cell.x(), cursor.y());
    } else {
        m_grid.setAnswerMark(cell, AnswerMark::Wrong);
    }
    for (const QPoint &right : question.answer)
        m_grid.setAnswerMark(right, AnswerMark::Right);
    m_grid.moveCursorTo(cursor);
    emit told(QStringList{mistake.sentence,
                          Narration::describe(*m_player.script(), *m_player.askedStep()) +
                              QLatin1Char('.'),
                          tr("Выберите зелёную клетку или нажмите «Шаг вперёд».")}
                  .join(QLatin1Char(' ')));
}

// A step played by «Шаг вперёд» before any answer counts as a wrong answer; a pause, a step back
// or a stop lets the question go, and it is asked again when the run comes back to its step.
void Practice::closed(bool played) {
    if (played && m_question)
        count(false);
    m_question.reset();
    m_grid.setAnswering(false);
    m_grid.clearAnswerMarks();
    emit changed();
}

void Practice::count(bool right) {
    if (m_step <= m_counted)
        return;
    m_counted = m_step;
    ++m_asked;
    if (right) {
        ++m_right;
        ++m_streak;
    } else {
        m_streak = 0;
    }
    emit changed();
}

void Practice::finished(bool stopped) {
    m_stopped = stopped && m_practised;
}

// A new run starts a new score; the end of a stopped one keeps it for its verdict.
void Practice::restart() {
    m_question.reset();
    m_grid.setAnswering(false);
    m_grid.clearAnswerMarks();
    const auto script = m_player.script();
    if (!script && m_stopped) {
        m_grid.cells().setKeyPlaces(QString());
        emit changed();
        return;
    }
    m_counted = 0;
    m_right = 0;
    m_asked = 0;
    m_questions = 0;
    m_streak = 0;
    m_mistakes.clear();
    m_stopped = false;
    m_practised = script && m_player.practice();
    const bool places = m_practised && script->passes() == Passes::Swapping && script->keyed();
    m_grid.cells().setKeyPlaces(!places                                 ? QString()
                                : script->command() == Command::Encrypt ? sortedKey(script->key())
                                                                        : script->key());
    emit changed();
}
