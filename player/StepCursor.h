#pragma once

#include "cipher/Script.h"

#include <memory>

class GridModel;

// One walk over a run's script, a step at a time, forward and back, on the cells of a grid: the
// walker that the player and paper share. Each block's steps are worked out when the walk
// reaches it, so a long run costs nothing ahead of where it is.
//
// Forward, a step's cells get their new texts; back, the step in sight gives them back their
// texts from before it. The selection, the output and the pauses are the walker's user's: the
// step tells them.
class StepCursor {
public:
    StepCursor(std::shared_ptr<const Script> script, GridModel &cells);

    const Script &script() const { return *m_script; }
    GridModel &cells() const { return m_cells; }
    std::shared_ptr<const Script> sharedScript() const { return m_script; }

    // The step in sight; null before the first.
    const Step *current() const;
    // The step in sight as the run's steps are numbered, from 1; 0 before the first.
    qint64 number() const { return m_number; }
    // Code units of output that the steps up to the one in sight read out.
    qsizetype written() const { return m_written; }
    // Whether there is no step after the one in sight.
    bool atEnd() const;
    // The step after the one in sight when it is of the same block; null when the next step opens
    // a block (or there is none), as such a step only empties the table.
    const Step *upcoming() const;

    // Shows the next step on the cells; null, and nothing done, past the last one.
    const Step *forward();
    // Takes the step in sight back; the step before it is in sight then, or none.
    void back();

    // The steps up to the next one that pauses, or to the last one, shown one after the other:
    // what a run shows during one of its pauses. Empty past the last step.
    QVector<Step> nextView();

    // Empties the cells that a block's table takes.
    static void clearTable(const Script &script, GridModel &cells);

private:
    bool loadNext();

    std::shared_ptr<const Script> m_script;
    GridModel &m_cells;
    int m_block = -1;
    QVector<Step> m_steps; // the steps of block m_block
    int m_index = -1;      // the step in sight within them
    qint64 m_number = 0;
    qsizetype m_written = 0;
};
