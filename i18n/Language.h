#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

// The interface's language, and the translations that give it: the program's own words, written
// in Russian and translated into English, and Qt's own words (menus, dialogs, the command line's
// help), which Qt writes in English and which the program carries in Russian. Everything at
// rest, in the C locale too, speaks Russian.
namespace Language {

enum class Choice { Russian, English };

// The language asked for by name, "ru" or "en" (case aside); nothing for any other name.
std::optional<Choice> named(const QString &name);

// The interface's language: the one `asked` names, else TARVELIN_LANG's, else English when the
// user's first interface language is English, else Russian.
Choice choose(const QString &asked = QString());
// The same, from the user's interface languages as the system lists them, best first.
Choice fromSystem(const QStringList &uiLanguages);

// Installs the translations of `choice` into the application, in place of any installed before,
// and makes the default locale one of its language.
void install(Choice choice);
// The language installed last; Russian before any.
Choice current();

QString code(Choice choice);

} // namespace Language
