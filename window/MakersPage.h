#pragma once

#include "i18n/Language.h"

#include <QString>
#include <QUrl>

// Where the credit banner leads: the project's public home page once it has one, until then the
// user's help that ships with the program, a local page that opens offline, in the interface's
// language.
QUrl makersPage();

// The shipped help page in `language` of a program in `programDir`, README.html in Russian and
// README.en.html in English: beside the program (on Windows and in the build tree), else among
// the shared data of an installation, where Debian's package puts it. When neither exists, the
// installation's place.
QUrl shippedReadme(const QString &programDir, Language::Choice language);

// Whether the banner leads to a public home page rather than to the shipped help.
bool hasPublicHome();
