#pragma once

#include <QString>
#include <QUrl>

// Where the credit banner leads: the project's public home page once it has one, until then the
// user's README that ships with the program as README.html, a local page that opens offline.
QUrl makersPage();

// The shipped README.html of a program in `programDir`: beside the program (on Windows and in
// the build tree), else among the shared data of an installation, where Debian's package puts it.
// When neither exists, the installation's place.
QUrl shippedReadme(const QString &programDir);

// Whether the banner leads to a public home page rather than to the shipped README.
bool hasPublicHome();
