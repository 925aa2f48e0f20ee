#pragma once

class QApplication;

// Everything the program sets up before it creates its window: the dark style, the names and
// version, and the icon.
void startUp(QApplication &app);
