#include "StepTeller.h"

#include "Streams.h"

#include "cipher/BlockScript.h"

StepTeller::StepTeller(Command command, int width, int height, const QString &key, int blockCount,
                       Streams::Output &output)
    : m_run{command, blockCount, width, height, !key.isEmpty()}, m_key(key), m_output(output) {}

bool StepTeller::visit(const BlockUnits &block) {
    QString lines;
    for (const Step &step : blockSteps(m_run.command, block.index, block.text(), block.textLength,
                                       m_run.width, m_run.height, m_key))
        lines += Narration::describe(m_run, step) + QLatin1Char('\n');
    m_output.write(lines.toUtf8());
    return !m_output.failed();
}
