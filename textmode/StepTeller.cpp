#include "StepTeller.h"

#include "Streams.h"

#include "cipher/Narration.h"

StepTeller::StepTeller(Command command, int width, int height, const QString &key, int blockCount,
                       Streams::Output &output)
    : m_outline(Script::outline(command, width, height, key, blockCount)), m_output(output) {}

bool StepTeller::visit(const BlockUnits &block) {
    QString lines;
    for (const Step &step : m_outline.steps(block.index, block.text(), block.textLength))
        lines += Narration::describe(m_outline, step) + QLatin1Char('\n');
    m_output.write(lines.toUtf8());
    return !m_output.failed();
}
