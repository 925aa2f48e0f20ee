#pragma once

#include <QAction>
#include <QCoreApplication>

class CodeUnitEdit;
class QMenu;

// Whether an action of a widget's standard context menu is the one that Qt's `context` captions
// `caption` (for example "QLineEdit", "&Paste"): the caption as the user's language gives it,
// whether or not its shortcut follows.
inline bool isStandardAction(const QAction *action, const char *context, const char *caption) {
    return action->text().section(QLatin1Char('\t'), 0, 0) ==
           QCoreApplication::translate(context, caption);
}

namespace FieldMenu {

// A text field's standard context menu made the field's own: undo and redo walk its history,
// cut and delete tell first that they edit, and a selection of nothing (`selected` false) has
// nothing to cut, copy or delete.
void adjust(QMenu &menu, CodeUnitEdit &field, bool selected);

} // namespace FieldMenu
