#include "MakersPage.h"

#include "BuildInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
const QString kHomePage = QStringLiteral(TARVELIN_HOME_PAGE);
const QString kReadme = QStringLiteral("README.html");
const QString kInstalledReadme = QStringLiteral("../share/tarvelin/README.html");
} // namespace

bool hasPublicHome() {
    return !kHomePage.isEmpty();
}

QUrl shippedReadme(const QString &programDir) {
    const QDir dir(programDir);
    const QString beside = dir.absoluteFilePath(kReadme);
    const QString installed = QDir::cleanPath(dir.absoluteFilePath(kInstalledReadme));
    return QUrl::fromLocalFile(QFileInfo::exists(beside) ? beside : installed);
}

QUrl makersPage() {
    if (hasPublicHome())
        return QUrl(kHomePage);
    return shippedReadme(QCoreApplication::applicationDirPath());
}
