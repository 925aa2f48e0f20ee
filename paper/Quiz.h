#pragma once

#include "worksheet/Worksheet.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The variants of an exercise as a question file that a learning system imports (Moodle XML): a
// category named after the exercise, then one short-answer question for each variant and task,
// its text the task as the task sheet gives it, its tables as HTML tables, and its one full-mark
// answer the answer sheet's, without spaces and case-sensitive. A quiz that draws a random
// question of the category gives each student a variant and marks it. The same variants give the
// same bytes.
namespace Paper {

QByteArray quizXml(const QVector<Worksheet::Variant> &variants, const QString &category);

} // namespace Paper
