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
    const int blocks = int((text.size() + blockSize - 1) / blockSize);
    try {
        for (int block = 0; block < blocks; ++block) {
            if (target.blockStarted)
                target.blockStarted(block + 1, blocks);
            Clear_Grid(target.grid);
            routine(target, text.mid(qsizetype(block) * blockSize, blockSize), input.width,
                    input.height, input.key);
        }
    } catch (const Run::Aborted &) {
        clearTable(target.grid, input.width, input.height);
    }
}

QString characterAt(const QString &text, int index) {
    return index < text.size() ? QString(text.at(index)) : QString();
}
