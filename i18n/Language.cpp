#include "Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

struct Installed {
    Language::Choice choice = Language::Choice::Russian;
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed &installed() {
    static Installed translations;
    return translations;
}

std::unique_ptr<QTranslator> loaded(const QString &file) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file))
        return nullptr;
    return translator;
}

} // namespace

namespace Language {

std::optional<Choice> named(const QString &name) {
    const QString lower = name.trimmed().toLower();
    if (lower == QLatin1String("ru"))
        return Choice::Russian;
    if (lower == QLatin1String("en"))
        return Choice::English;
    return std::nullopt;
}

Choice fromSystem(const QStringList &uiLanguages) {
    const QString first = uiLanguages.value(0);
    return first == QLatin1String("en") || first.startsWith(QLatin1String("en-")) ||
                   first.startsWith(QLatin1String("en_"))
               ? Choice::English
               : Choice::Russian;
}

Choice choose(const QString &asked) {
    if (const auto choice = named(asked))
        return *choice;
    if (const auto choice = named(qEnvironmentVariable("TARVELIN_LANG")))
        return *choice;
    return fromSystem(QLocale::system().uiLanguages());
}

void install(Choice choice) {
    Installed &now = installed();
    for (auto *translator : {now.own.get(), now.qt.get()})
        if (translator)
            QCoreApplication::removeTranslator(translator);
    now.own.reset();
    now.qt.reset();
    now.choice = choice;
    if (choice == Choice::English)
        now.own = loaded(QStringLiteral(":/i18n/tarvelin_en.qm"));
    else
        now.qt = loaded(QStringLiteral(":/i18n/qtbase_ru.qm"));
    for (auto *translator : {now.own.get(), now.qt.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
    // Numbers, dates, sizes and the names of file types follow the interface: the system's own
    // formats where it speaks the same language, the language's usual ones otherwise.
    const QLocale::Language language =
        choice == Choice::English ? QLocale::English : QLocale::Russian;
    const QLocale system = QLocale::system();
    QLocale::setDefault(system.language() == language ? system : QLocale(language));
}

Choice current() {
    return installed().choice;
}

QString code(Choice choice) {
    return choice == Choice::English ? QStringLiteral("en") : QStringLiteral("ru");
}

} // namespace Language
