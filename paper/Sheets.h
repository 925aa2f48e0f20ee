#pragma once

#include "Paper.h"

#include "worksheet/Worksheet.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// Exercises on paper: a task sheet for each student and an answer sheet for the teacher, A4 PDFs
// drawn as the handout is drawn.
//
// A variant's task sheet starts a page with lines for the student's name and class and the
// variant's number; each task gives its text or cryptogram, its key and its table's size, an
// encryption its filler letters too, then an empty table for each block, the key beside and
// below it as the handout shows it, and ruled lines for the answer. The answer sheet gives, by
// variant and task, the answer and each block's four tables as the handout's summary shows them:
// filled, after each pass and read out.
namespace Paper {

enum class Sheet { Tasks, Answers };

// The index of the first task that would not go on a task sheet's page under its heading, or -1.
qsizetype firstTooLong(const QVector<Worksheet::Task> &tasks);

// How many pages a sheet of the variants takes.
int sheetPages(const QVector<Worksheet::Variant> &variants, Sheet sheet);

// The sheet as a PDF that the same variants give again byte for byte; nothing when the job was
// cancelled.
std::optional<QByteArray> sheetPdf(const QVector<Worksheet::Variant> &variants, Sheet sheet,
                                   const Progress &progress = {});

// The answer sheet's name beside the task sheet `tasks`: «задание.pdf», «задание-ответы.pdf».
QString answersFile(const QString &tasks);

// A file written with the sheets, in the same group: its name and its bytes.
struct Companion {
    QString file;
    QByteArray bytes;
};

// Writes the task sheet to `tasks`, unless `answers` is empty the answer sheet to `answers`, and
// each of `companions` (a quiz of the same variants), as one group of outputs: all stand, or none
// is new and the files they would have replaced stay ("-" is standard output). A task too long for
// a page is refused. Gives why they could not be written, or nothing, also when the work was
// cancelled, which leaves no file.
QString writeSheets(const QVector<Worksheet::Variant> &variants, const QString &tasks,
                    const QString &answers, const Progress &progress = {},
                    const QVector<Companion> &companions = {});

} // namespace Paper
