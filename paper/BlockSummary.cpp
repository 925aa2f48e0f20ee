#include "BlockSummary.h"

#include "grid/GridModel.h"
#include "player/StepCursor.h"

bool BlockSummary::next(StepCursor &cursor, BlockSummary &summary) {
    const Script &script = cursor.script();
    const int rows = script.gridRows();
    summary.readOrder = QVector<int>(script.gridColumns() * rows, 0);
    summary.output.clear();
    int read = 0;
    bool started = false;
    Line firstPass = Line::Columns;
    bool moved = false;
    while (const Step *step = cursor.forward()) {
        const CellStore &cells = cursor.cells().store();
        if (!started) {
            summary.block = step->block;
            started = true;
        }
        switch (step->kind) {
        case Step::BlockStarted:
        case Step::CellWritten:
        case Step::KeyCellsWritten:
            for (CellStore &table : summary.tables)
                table = cells;
            break;
        case Step::LineHighlighted:
            break;
        case Step::LineMoved: {
            if (!moved)
                firstPass = step->line;
            moved = true;
            const bool second = step->line != firstPass;
            for (const SummaryStage stage :
                 {SummaryStage::FirstPass, SummaryStage::SecondPass, SummaryStage::ReadOut}) {
                if (second && stage == SummaryStage::FirstPass)
                    continue;
                summary.tables[int(stage)] = cells;
            }
            break;
        }
        case Step::CellRead:
            summary.readOrder[step->column * rows + step->row] = ++read;
            summary.output += step->output;
            break;
        case Step::BlockFinished:
            return true;
        }
    }
    return started;
}

GridPicture BlockSummary::picture(const Script &script, const CellStore &cells) {
    GridPicture picture;
    picture.cells = &cells;
    picture.columns = script.gridColumns();
    picture.rows = script.gridRows();
    if (script.keyed()) {
        picture.keyColumn = script.width();
        picture.keyRow = script.height();
    }
    return picture;
}
