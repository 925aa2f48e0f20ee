#include "Request.h"
#include "QtOptions.h"
#include "Words.h"

#include "cipher/Printable.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

// Why the options `names`, as QCommandLineParser gives them without their dashes, are refused:
// each quoted as it was written among `arguments`.
QString unknownOptions(const QStringList &names, const QStringList &arguments) {
    QStringList written;
    for (const QString &name : names) {
        const QString twoDashes = QStringLiteral("--") + name;
        const bool asLong =
            std::any_of(arguments.cbegin(), arguments.cend(), [&](const QString &given) {
                return given == twoDashes || given.startsWith(twoDashes + QLatin1Char('='));
            });
        written.append(Printable::quoted(asLong ? twoDashes : QStringLiteral("-") + name));
    }
    if (written.size() == 1)
        return Say::tr("Неизвестный параметр %1.").arg(written.first());
    return Say::tr("Неизвестные параметры: %1.").arg(written.join(QStringLiteral(", ")));
}

} // namespace

Request Request::parse(const QStringList &arguments) {
    QCommandLineParser parser;
    Options::describe(parser);
    Request request;
    request.help = parser.helpText();
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        request.error =
            unknown.isEmpty() ? parser.errorText() : unknownOptions(unknown, arguments.mid(1));
        return request;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        request.kind = Kind::Help;
        // Qt's own options are the window's, and only the whole help tells them.
        if (parser.isSet(QStringLiteral("help-all")))
            request.help += QLatin1Char('\n') + QtOptions::help();
        return request;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        request.kind = Kind::Version;
        return request;
    }

    const QString all = Options::names(~Options::Verbs(0));
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        request.error = Say::tr("Не задана команда: %1.").arg(all);
        return request;
    }
    const Options::CommandEntry *command = Options::command(positional[0]);
    if (!command) {
        request.error = Say::tr("Неизвестная команда «%1»: нужна %2.").arg(positional[0], all);
        return request;
    }
    request.verb = command->verb;
    if (positional.size() > 2) {
        request.error =
            Say::tr("Лишний аргумент «%1»: текст берётся из одного файла.").arg(positional[2]);
        return request;
    }
    request.file = positional.value(1);

    for (const Options::OptionEntry &option : Options::kOptions) {
        const QString name = QLatin1String(option.name);
        if (!parser.isSet(name))
            continue;
        if (!(option.verbs & Options::verbs(request.verb))) {
            request.error = Say::tr("Параметр --%1 не годится для %2: он только для %3.")
                                .arg(name, positional[0], Options::names(option.verbs));
            return request;
        }
        request.options.insert(name, option.valueName ? parser.value(name) : QString());
    }
    request.kind = Kind::Run;
    return request;
}
