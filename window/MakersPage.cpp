#include "MakersPage.h"

#include "BuildInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
const QString kHomePage = QStringLiteral(TARVELIN_HOME_PAGE);
const QString kInstalledPlace = QStringLiteral("../share/tarvelin/");

QString pageName(Language::Choice language) {
    return language == Language::Choice::English ? QStringLiteral("README.en.html")
                                                 : QStringLiteral("README.html");
}
} // namespace

bool hasPublicHome() {
    return !kHomePage.isEmpty();
}

QUrl shippedReadme(const QString &programDir, Language::Choice language) {
    const QDir dir(programDir);
    const QString page = pageName(language);
    const QString beside = dir.absoluteFilePath(page);
    const QString installed = QDir::cleanPath(dir.absoluteFilePath(kInstalledPlace + page));
    return QUrl::fromLocalFile(QFileInfo::exists(beside) ? beside : installed);
}

QUrl makersPage() {
    if (hasPublicHome())
        return QUrl(kHomePage);
    return shippedReadme(QCoreApplication::applicationDirPath(), Language::current());
}
