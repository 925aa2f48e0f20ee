#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What a screen reader gets of the controls whose kind Qt cannot tell: the window is a frame,
// named by its title, and a banner that takes the focus a link, named by its tooltip, that its
// press action follows as a click would; a banner that takes no focus is a picture; the narration
// line is a status bar with the notification that announces its sentences. Every other control is
// left to Qt.
QAccessibleInterface *accessibleControl(const QString &className, QObject *object);
