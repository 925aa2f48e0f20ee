#pragma once

#include <QAction>
#include <QCoreApplication>

// Whether an action of a widget's standard context menu is the one that Qt's `context` captions
// `caption` (for example "QLineEdit", "&Paste"): the caption as the user's language gives it,
// whether or not its shortcut follows.
inline bool isStandardAction(const QAction *action, const char *context, const char *caption) {
    return action->text().section(QLatin1Char('\t'), 0, 0) ==
           QCoreApplication::translate(context, caption);
}
