#pragma once

#include "GridLook.h"

#include <QFont>
#include <QString>

class Script;

namespace Paper {

// Writes a run as a handout on A4 portrait pages to the PDF `file`: a title with the command,
// the key, the table's size and the text; then, several to a page, a small picture of the grid
// for each view of the run (see RunCamera) beside its number and its sentences; and at the end
// the result. The texts are set in `textFont`'s family as real text that can be searched and
// copied. Gives why it could not, or nothing.
QString writeHandout(const Script &script, const GridLook &look, const QFont &textFont,
                     const QString &file);

} // namespace Paper
