#pragma once

#include <QIdentityProxyModel>

// A file dialog's list as the interface writes it: file sizes and modification times in the
// default locale, which is the interface's (see Language::install), whatever the system's own
// locale is. The rest of the list is the dialog's model's own.
class LocalFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;

    // The columns of a file dialog's model.
    enum Column { Name, Size, Type, Modified };
};
