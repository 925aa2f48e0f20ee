#include "Request.h"
#include "Words.h"

#include <QCommandLineParser>

Request Request::parse(const QStringList &arguments) {
    QCommandLineParser parser;
    Options::describe(parser);
    Request request;
    request.help = parser.helpText();
    if (!parser.parse(arguments)) {
        request.error = parser.errorText();
        return request;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        request.kind = Kind::Help;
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
