#include "AppIcon.h"

QIcon appIcon() {
    QIcon icon;
    // Each size is read from the resources only when something asks for it.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tarvelin-%1.png").arg(size), QSize(size, size));
    return icon;
}
