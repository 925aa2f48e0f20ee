#pragma once

class QApplication;

// The program's dark look: graphite surfaces with a ruby accent, on every control.
void applyDarkStyle(QApplication &app);
