#pragma once

#include "GridLook.h"

#include <QString>

class Script;

namespace Paper {

// Writes one PNG picture of the grid for each view of the run (see RunCamera) into `folder`,
// made if missing, numbered in order: step-001.png, step-002.png, … with as many digits as the
// count needs. Gives why it could not, or nothing.
QString writeStepPictures(const Script &script, const GridLook &look, const QString &folder);

} // namespace Paper
