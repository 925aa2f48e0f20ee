#include "NameOnlyIcons.h"

#include <QCoreApplication>
#include <QMimeDatabase>

namespace {

// Qt's own words for a file's kind, which Qt's translation gives in the interface's language:
// those of its file dialog, which the translation has.
QString qtWord(const char *text) {
    return QCoreApplication::translate("QFileDialog", text);
}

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

QString NameOnlyIcons::type(const QFileInfo &info) const {
    if (info.isRoot())
        return qtWord("Drive");
    if (info.isDir())
        return qtWord("Folder");
    if (info.isFile()) {
        const QMimeType type = typeByName(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }
    return qtWord("Unknown");
}

NameOnlyIcons &NameOnlyIcons::shared() {
    static NameOnlyIcons icons;
    return icons;
}
