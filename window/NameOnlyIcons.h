#pragma once

#include <QFileIconProvider>

// The icons and type names of a file dialog's list, taken from the file's name alone. Qt's own
// provider guesses a file's type by reading its first bytes, and a file that never answers (a
// device, a pipe, /proc/kmsg) would hang the dialog, and with it the window, for good; this one
// never opens a file the user merely browses.
class NameOnlyIcons : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

    // The provider that the program's file dialogs share.
    static NameOnlyIcons &shared();
};
