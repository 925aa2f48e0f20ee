#include "NameOnlyIcons.h"

#include <QCoreApplication>
#include <QMimeDatabase>

namespace {

QMimeType typeByName(const QFileInfo &info) {
    return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

} // namespace

QIcon NameOnlyIcons::icon(IconType type) const {
    return QFileIconProvider::icon(type);
}

QIcon NameOnlyIcons::icon(const QFileInfo &info) const {
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    const QIcon themed = QIcon::fromTheme(typeByName(info).iconName());
    return themed.isNull() ? icon(File) : themed;
}

// The type names are Qt's own, so that Qt's translation gives them in the interface's language.
QString NameOnlyIcons::type(const QFileInfo &info) const {
    if (info.isRoot())
        return QCoreApplication::translate("QAbstractFileIconProvider", "Drive");
    if (info.isDir())
        return QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                           "All other platforms");
    if (info.isFile()) {
        const QMimeType type = typeByName(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }
    return QCoreApplication::translate("QAbstractFileIconProvider", "Unknown");
}

NameOnlyIcons &NameOnlyIcons::shared() {
    static NameOnlyIcons icons;
    return icons;
}
