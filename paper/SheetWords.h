#pragma once

#include "BlockSummary.h"
#include "Sheets.h"

#include "cipher/Step.h"
#include "worksheet/Worksheet.h"

#include <QCoreApplication>
#include <QString>

// The sheets' words, in the interface's language.
struct SheetWords {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

// What the task and answer sheets write beside their tables.
namespace SheetText {

QString title(Paper::Sheet sheet);
// `n` points, a point for each block a task fills.
QString points(int n);
// The points of all of a variant's tasks.
int totalPoints(const Worksheet::Variant &variant);
// A task as both sheets name it: its number, the command, the key, the table's size and its
// points.
QString taskTitle(const Worksheet::Task &task, int number);
// Letters in groups of five, to be read off and compared a group at a time.
QString inGroups(const QString &letters);
// A task's answer in groups of five; a decryption's filler letters, which follow its text, set
// off from it by a wider gap and grouped on their own.
QString shownAnswer(const Worksheet::Task &task);
// What a block's tables are captioned on the answer sheet, by SummaryStage.
QString caption(Command command, SummaryStage stage);

} // namespace SheetText
