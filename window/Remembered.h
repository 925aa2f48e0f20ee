#pragma once

#include <memory>

class MainWindow;
class QSettings;

// What the window keeps between sessions: its zoom and where it stands, nothing else.
namespace Remembered {

// The settings under the program's own name, the same in every interface language: on Linux
// «Тарвелин/Тарвелин.conf» in the user's settings folder, on Windows the registry key
// «Software\Тарвелин\Тарвелин» of the user. The first time, what an earlier version kept under
// no maker's name («Unknown Organization») is taken over; that place is only read, and only then.
std::unique_ptr<QSettings> open();

// Zooms the window to the zoom it was left at, or to `TARVELIN_ZOOM` for this start alone, at
// most to the largest step that fits its screen, saying so when that is smaller; puts it where it
// was left when that place is on a screen at hand, and centres it on its screen otherwise; then
// moves it as little as needed for all of it to lie on that screen.
void restore(MainWindow &window, const QSettings &settings);
// Keeps the window's place, and its zoom unless `TARVELIN_ZOOM` set it.
void save(const MainWindow &window, QSettings &settings);

} // namespace Remembered
