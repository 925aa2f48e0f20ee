#pragma once

#include "Paper.h"

#include <QStringList>

#include <memory>

class Script;

namespace Paper {

// The step pictures of an earlier run in `folder`: step-*.png.
QStringList stepPictures(const QString &folder);

// Why a run's pictures may not go into `folder`: it holds step pictures already, which they
// would mix with. Nothing when it holds none.
QString picturesInTheWay(const QString &folder);

// Writes one PNG picture of the grid for each view of the run into `folder`, made if missing,
// in the window's look at twice its scale, so that it stays sharp on a projector. Each file is
// named by the steps it shows, as the text mode's listing numbers them: step-007.png, or
// step-001-002.png for steps that the next one follows at once. A folder that holds step
// pictures already is refused, so that it never mixes two runs. Every picture is written whole
// or not at all; when one cannot be written, or the job is cancelled, those written before it
// are removed. Gives why it could not, or nothing.
QString writeStepPictures(std::shared_ptr<const Script> script, const QString &folder,
                          const Job &job = {});

} // namespace Paper
