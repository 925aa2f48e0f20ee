#pragma once

#include <QIcon>

// The program's icon: a closed red padlock with a silver shackle on a transparent background, in
// every size from 16 to 256 pixels.
QIcon appIcon();
