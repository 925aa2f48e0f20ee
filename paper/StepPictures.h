#pragma once

#include "Paper.h"

#include <QImage>
#include <QStringList>

#include <functional>

#include <memory>

class Script;

namespace Paper {

// What stands in `folder` under a name of the step pictures, step-*, whatever it is: a file, a
// folder, a link, one to nowhere included.
QStringList stepPictures(const QString &folder);

// Why a run's pictures may not go into `folder`: something stands there under their names, most
// likely an earlier run's pictures, which they would mix with. Nothing when nothing does.
QString picturesInTheWay(const QString &folder);

// Takes a step picture by its file's name: false to stop.
using PictureSink = std::function<bool(const QString &name, const QImage &image)>;

// Draws the picture of each view of the run, as writeStepPictures names and writes them, for
// `sink`: false when it or the work stopped them.
bool drawStepPictures(std::shared_ptr<const Script> script, const PictureSink &sink,
                      const Progress &progress = {});

// Writes one PNG picture of the grid for each view of the run into `folder`, made if missing,
// in the window's look at twice its scale, so that it stays sharp on a projector. Each file is
// named by the steps it shows, as the text mode's listing numbers them: step-007.png, or
// step-001-002.png for steps that the next one follows at once. A folder that holds step
// pictures already is refused, so that it never mixes two runs, and each picture is made as a new
// file, never written through a name that stands. The pictures are written whole, every write
// checked, or none is left: when one cannot be written, or the work is cancelled, those written
// before it are removed. Gives why it could not, or nothing; once written, their paths in
// `written`, for a caller that may yet take them back.
QString writeStepPictures(std::shared_ptr<const Script> script, const QString &folder,
                          const Progress &progress = {}, QStringList *written = nullptr);

} // namespace Paper
