#pragma once

class QApplication;

// Everything the program sets up before it creates its window: the dark style, the names and
// version, the icon and the padding letters' random source.
void startUp(QApplication &app);
