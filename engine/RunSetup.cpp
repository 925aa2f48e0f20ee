#include "RunSetup.h"

#include "GridSteps.h"
#include "RunState.h"
#include "WorkingGrid.h"

void runBlocks(const RunTarget &target, const RunInput &input, const QString &text,
               BlockRoutine routine) {
    const Run::Scope scope(!input.key.isEmpty());
    if (key_mode) {
        target.grid.cells().setColumnCount(input.width + 1);
        target.grid.cells().setRowCount(input.height + 1);
    }
    const int blockSize = input.width * input.height;
    try {
        for (qsizetype start = 0; start < text.size(); start += blockSize) {
            Clear_Grid(target.grid);
            routine(target, text.mid(start, blockSize), input.width, input.height, input.key);
        }
    } catch (const Run::Aborted &) {
        // The window is closing: the run ends where it stands.
    }
}

QString characterAt(const QString &text, int index) {
    return index < text.size() ? QString(text.at(index)) : QString();
}
