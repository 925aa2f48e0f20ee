#pragma once

#include "Step.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <QVector>

#include <optional>

class Script;

// What a learner is asked before a step plays, when its outcome can be worked out from the table
// in sight and more than one answer is possible. An encryption asks where its block's first letter
// is written (the rest follow it row by row) and which letter is read next; a decryption, the
// mirror, asks where each letter of the cryptogram is written and which letter is read first.
// Both ask which line goes to a place (asked before the line to go there is highlighted, since the
// highlight's sentence tells the answer). The cells of the answer are the grid's positions: a line
// that moves is named by the place it stood in before its pass, as the sentences name it, so any
// cell at that place answers.
struct Question {
    Q_DECLARE_TR_FUNCTIONS(Question)

public:
    enum Kind { FirstLetterWritten, LetterWritten, LetterRead, FirstLetterRead, LineMoved };

    Kind kind = LetterRead;
    Line line = Line::Columns; // the line that moves
    int place = 0;             // where it goes, from 1
    QVector<QPoint> answer;    // (column, row) of each cell that answers right

    bool isRight(const QPoint &cell) const { return answer.contains(cell); }
    // The question, one sentence ending with «?».
    QString text() const;

    // The question before `step` of `script`, or none.
    static std::optional<Question> before(const Script &script, const Step &step);
};
