#pragma once

#include "cipher/Misconception.h"
#include "cipher/Question.h"

#include <QHash>
#include <QObject>
#include <QPoint>

#include <optional>

class Player;
class QAction;
class WorkingGrid;

// Practice: with it on, a run asks before each step that a learner can work out (see Question),
// and the learner answers on the grid, with a click or with the arrow keys and Enter or Space.
// A keyed run started in practice shows beside each key character the place its line goes to.
//
// A right answer is marked in the right colour for kFlash, and then its step plays. A wrong one
// marks the cells chosen and the right ones, puts the cursor on the right answer and tells what
// the choice shows (see Misconception), the step's reason and how to go on; the step then plays
// once a right cell is chosen or «Шаг вперёд» is pressed. A cell that cannot answer at all is
// told as such and does not count. The first answer to each question counts, a step passed by
// «Шаг вперёд» unanswered as a wrong one. After kFading right answers in a row, a letter is asked
// only at the top of its column, until the next wrong answer.
//
// A new run starts a new score, which lasts until the next run or an edit ends the run's review;
// past the run's end, the verdict tells it with the mistake met most often, or that nothing could
// be asked; a run stopped while practising tells the score so far.
class Practice : public QObject {
    Q_OBJECT

public:
    // How long a right answer stays marked before its step plays, in milliseconds.
    static constexpr int kFlash = 500;
    // Right answers in a row after which letters are asked more seldom.
    static constexpr int kFading = 3;

    Practice(Player &player, WorkingGrid &grid, QObject *parent);

    // «Проверь себя», Ctrl+T: checkable, for the window, its menu and its button.
    QAction *action() const { return m_action; }

    // What the title adds while a practised run goes on or has just ended: the score, and
    // whether a question waits; empty when nothing has been asked.
    QString titlePart() const;
    // What the narration line says past the end of a practised run, or after it was stopped;
    // empty when the run was not practised.
    QString verdict() const;
    static QString verdict(int right, int asked);

signals:
    // A question, or what an answer shows, for the narration line.
    void told(const QString &sentence);
    // The score or whether a question waits has changed.
    void changed();

private:
    void turned(bool on);
    void asked(const Question &question, qint64 step);
    void chosen(const QPoint &cell);
    void wrong(const Question &question, const QPoint &cell, const Misconception &mistake);
    void closed(bool played);
    void count(bool right);
    void finished(bool stopped);
    void restart();
    bool wanted(const Question &question, const Step &step) const;

    Player &m_player;
    WorkingGrid &m_grid;
    QAction *m_action;
    std::optional<Question> m_question;
    qint64 m_step = 0;    // the step that the question waits for
    qint64 m_counted = 0; // the last step whose answer counted
    bool m_missed = false;
    bool m_practised = false; // whether the run in sight was started in practice
    bool m_stopped = false;
    int m_right = 0;
    int m_asked = 0;
    int m_questions = 0; // every question put, counted or not
    int m_streak = 0;    // right answers in a row
    QHash<int, int> m_mistakes;
};
