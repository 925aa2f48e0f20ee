#pragma once

#include <QColor>
#include <QPalette>

// The program's dark look: graphite surfaces with a ruby accent. The window takes its palette,
// and a picture of a step draws the grid in the same colours.
namespace Palette {

QPalette dark();

// The lines between a table's cells, lighter than the window's colour so that they stay in
// sight on the table's dark base.
QColor darkTableLines();

} // namespace Palette
