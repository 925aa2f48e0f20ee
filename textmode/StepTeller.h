#pragma once

#include "Blocks.h"

#include "cipher/Narration.h"

namespace Streams {
class Output;
}

// Tells the steps of each block it is given, a sentence a line, as the window's narration tells
// them, and writes them out. It needs the run's number of blocks before the first one.
class StepTeller : public BlockVisitor {
public:
    StepTeller(Command command, int width, int height, const QString &key, int blockCount,
               Streams::Output &output);

    bool visit(const BlockUnits &block) override;

private:
    RunShape m_run;
    QString m_key;
    Streams::Output &m_output;
};
