#pragma once

#include "Paper.h"

#include <QByteArray>

#include <memory>
#include <optional>

class Script;

namespace Paper {

// The most pages a handout takes unless more are asked for: more than a teacher would print.
constexpr int kPageLimit = 50;

// How many A4 pages a handout of the run takes.
int handoutPages(std::shared_ptr<const Script> script, Detail detail);

// Writes the run as a handout on A4 portrait pages to the PDF `file`, whole or not at all: a
// title with the command, the key, the table's size and the text; then each block summed up in
// four tables with a sentence each, or every view of the run beside its steps' sentences; and at
// the end the result. The tables are drawn, in print colours, as lines and text; every text is
// real text that can be searched and copied. Gives why it could not, or nothing, also when the
// job was cancelled, which leaves no file.
QString writeHandout(std::shared_ptr<const Script> script, Detail detail, const QString &file,
                     const Progress &progress = {});
// The same into `output`, which it opens and leaves to the caller to commit or cancel.
QString writeHandout(std::shared_ptr<const Script> script, Detail detail, Files::OutputFile &output,
                     const Progress &progress = {});

// The handout as a PDF in memory that the same run gives again byte for byte; nothing when the
// work was cancelled.
std::optional<QByteArray> handoutPdf(std::shared_ptr<const Script> script, Detail detail,
                                     const Progress &progress = {});

} // namespace Paper
