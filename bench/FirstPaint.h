#pragma once

#include <QWidget>

// For the start-up probes: once the window has painted its first frame, writes "painted" to
// standard output, then, after a moment of idling, its peak resident memory in KiB as
// "peak-kib N", and ends the program.
void reportFirstPaint(QWidget &window);
