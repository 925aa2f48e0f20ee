#pragma once

class MainWindow;
class QSettings;

// What the window keeps between sessions: its zoom and where it stands, nothing else.
namespace Remembered {

// Zooms the window to the zoom it was left at, or to `TARVELIN_ZOOM` for this start alone, at
// most to the largest step that fits its screen, saying so when that is smaller; puts it where it
// was left when that place is on a screen at hand, and centres it on its screen otherwise; then
// moves it as little as needed for all of it to lie on that screen.
void restore(MainWindow &window, const QSettings &settings);
// Keeps the window's place, and its zoom unless `TARVELIN_ZOOM` set it.
void save(const MainWindow &window, QSettings &settings);

} // namespace Remembered
