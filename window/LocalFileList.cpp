#include "LocalFileList.h"

#include <QFileSystemModel>
#include <QLocale>

QVariant LocalFileList::data(const QModelIndex &index, int role) const {
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (!files || role != Qt::DisplayRole || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    if (index.column() == Size && !files->isDir(file))
        return QLocale().formattedDataSize(files->size(file));
    if (index.column() == Modified)
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    return QIdentityProxyModel::data(index, role);
}
