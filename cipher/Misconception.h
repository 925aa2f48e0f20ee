#pragma once

#include "Question.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>

class CellStore;
class Script;

// What a wrong answer to a Question tells about the learner's thinking: the known mistakes, each
// found from the question, the cell chosen and what the grid showed, and told in one sentence that
// names what the chosen cell or line holds. A choice that explains none of them is still named.
struct Misconception {
    Q_DECLARE_TR_FUNCTIONS(Misconception)

public:
    enum Kind {
        None,          // no known mistake: the choice is named all the same
        WrittenOrder,  // the key taken as it is written, not in its sorted order (or the reverse)
        Alphabet,      // the key sorted as in a dictionary, not by the characters' codes
        InverseMove,   // the place the line in sight goes to, not the line that comes there
        ByRows,        // a read-out by rows where it goes by columns
        RowsForgotten, // a letter sought in the row it stood in before the rows' pass
        WrittenByRows, // a cryptogram written by rows where it goes by columns
        NotACandidate, // a cell that cannot answer at all; not counted as an answer
    };

    Kind kind = None;
    QString sentence;

    // What was wrong with choosing `chosen` for `question`, asked before `step` of `script`, the
    // grid showing `shown`.
    static Misconception explain(const Script &script, const Step &step, const Question &question,
                                 const CellStore &shown, const QPoint &chosen);
    // The mistake in a few words, for the run's last line: «ключ взят в порядке записи».
    static QString name(Kind kind);
};
