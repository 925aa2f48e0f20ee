#include "FieldMenu.h"

#include "CodeUnitEdit.h"

#include <QMenu>

namespace FieldMenu {

void adjust(QMenu &menu, CodeUnitEdit &field, bool selected) {
    const bool editable = !field.isReadOnly();
    const auto take = [&](QAction *action, bool enabled, auto slot) {
        action->disconnect();
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, &field, slot);
    };
    for (QAction *action : menu.actions()) {
        if (isStandardAction(action, "QWidgetTextControl", "&Undo")) {
            take(action, field.canUndo(), [&field] { field.undo(); });
        } else if (isStandardAction(action, "QWidgetTextControl", "&Redo")) {
            take(action, field.canRedo(), [&field] { field.redo(); });
        } else if (isStandardAction(action, "QWidgetTextControl", "Cu&t")) {
            take(action, editable && selected, [&field] {
                emit field.aboutToEdit();
                field.cut();
            });
        } else if (isStandardAction(action, "QWidgetTextControl", "Delete")) {
            take(action, editable && selected, [&field] { field.deleteSelection(); });
        } else if (isStandardAction(action, "QWidgetTextControl", "&Copy")) {
            action->setEnabled(selected);
        }
    }
}

} // namespace FieldMenu
