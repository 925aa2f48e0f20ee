#pragma once

#include "cipher/Question.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <optional>

class Player;
class QAction;
class WorkingGrid;

// Practice: with it on, a run asks before each step that a learner can work out (see Question),
// and the learner answers on the grid, with a click or with the arrow keys and Enter or Space.
// A right answer flashes in the right colour and the step plays at once. A wrong one marks the
// cells chosen and the right ones, puts the cursor on the right answer and tells the step's
// reason; the step then plays once a right cell is chosen or «Шаг вперёд» is pressed. The first
// answer to each question counts, a step passed by «Шаг вперёд» unanswered as a wrong one; a
// new run starts a new score, which lasts until the next run or an edit ends the run's review.
class Practice : public QObject {
    Q_OBJECT

public:
    // How long a right answer stays marked, in milliseconds.
    static constexpr int kFlash = 300;

    Practice(Player &player, WorkingGrid &grid, QObject *parent);

    // «Проверь себя», Ctrl+T: checkable, for the window, its menu and its button.
    QAction *action() const { return m_action; }

    // What the title adds while a practised run goes on or has just ended: the score, and
    // whether a question waits; empty when nothing has been asked.
    QString titlePart() const;
    // What the narration line says past the end of a practised run; empty when nothing was asked.
    QString verdict() const;
    static QString verdict(int right, int asked);

signals:
    // A question, or the reason of the step asked about, for the narration line.
    void told(const QString &sentence);
    // The score or whether a question waits has changed.
    void changed();

private:
    void turned(bool on);
    void asked(const Question &question, qint64 step);
    void chosen(const QPoint &cell);
    void closed(bool played);
    void count(bool right);
    void restart();

    Player &m_player;
    WorkingGrid &m_grid;
    QAction *m_action;
    QTimer m_flash;
    std::optional<Question> m_question;
    qint64 m_step = 0;    // the step that the question waits for
    qint64 m_counted = 0; // the last step whose answer counted
    bool m_missed = false;
    int m_right = 0;
    int m_asked = 0;
};
