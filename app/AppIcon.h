#pragma once

#include <QIcon>

// The program's icon: a closed red padlock with a silver shackle, drawn in every size from 16
// to 256 pixels on a transparent background.
QIcon appIcon();
