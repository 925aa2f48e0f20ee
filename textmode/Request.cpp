#include "Request.h"
#include "QtOptions.h"
#include "Words.h"

#include "cipher/Printable.h"

#include <QCommandLineParser>

#include <algorithm>
#include <type_traits>

namespace {

using Options::OptionEntry;

// An option of the table as it was written: its line and its value, empty for a switch.
struct Found {
    const OptionEntry *entry;
    QString value;
};

// The command line cut into options and the rest, as QCommandLineParser cuts it: "--name",
// "--name=value" or "--name value"; after one dash each character an option of its own, -h, -?
// or -v; "-" alone and anything after "--" not an option.
struct Cut {
    QList<Found> found;
    QStringList positional;
    QStringList unknown; // as written, "--bogus" or "-q"
    bool help = false;
    bool helpAll = false;
    bool version = false;
    // The last option that wants a value and has none, or has one and wants none.
    std::function<QString()> valueError;
};

const OptionEntry *entryNamed(const QString &name) {
    for (const OptionEntry &entry : Options::kOptions) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

// Whether `name` is one that QCommandLineParser's help and version options answer to.
bool ownOption(const QString &name, Cut &words) {
    if (name == QLatin1String("help") || name == QLatin1String("h") || name == QLatin1String("?"))
        return words.help = true;
    if (name == QLatin1String("help-all"))
        return words.helpAll = true;
    if (name == QLatin1String("version") || name == QLatin1String("v"))
        return words.version = true;
    return false;
}

void missingValue(Cut &words, const QString &written) {
    words.valueError = [written] { return Say::tr("После «%1» нет значения.").arg(written); };
}

void unexpectedValue(Cut &words, const QString &written) {
    words.valueError = [written] { return Say::tr("После «%1» не ждали значения.").arg(written); };
}

// One argument of two dashes, and its value in the next argument at `next` if it takes one.
void longOption(const QString &argument, const QStringList &arguments, qsizetype &next,
                Cut &words) {
    const QString body = argument.mid(2);
    const qsizetype equals = body.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? body : body.left(equals);
    const OptionEntry *entry = entryNamed(name);
    if (!entry) {
        if (ownOption(name, words)) {
            if (equals >= 0)
                unexpectedValue(words, QStringLiteral("--") + name);
        } else {
            words.unknown.append(QStringLiteral("--") + name);
        }
        return;
    }
    if (!entry->valueName) {
        if (equals >= 0)
            unexpectedValue(words, QStringLiteral("--") + name);
        words.found.append({entry, QString()});
    } else if (equals >= 0) {
        words.found.append({entry, body.mid(equals + 1)});
    } else if (next < arguments.size()) {
        words.found.append({entry, arguments.at(next++)});
    } else {
        missingValue(words, argument);
    }
}

// One argument of one dash: each character, a pair of surrogate halves as one, an option.
void shortOptions(const QString &argument, Cut &words) {
    for (qsizetype at = 1; at < argument.size();) {
        const qsizetype length = argument.at(at).isHighSurrogate() && at + 1 < argument.size() &&
                                         argument.at(at + 1).isLowSurrogate()
                                     ? 2
                                     : 1;
        const QString name = argument.mid(at, length);
        at += length;
        if (!ownOption(name, words)) {
            words.unknown.append(QStringLiteral("-") + name);
        } else if (at < argument.size() && argument.at(at) == QLatin1Char('=')) {
            unexpectedValue(words, QStringLiteral("-") + name);
            return;
        }
    }
}

Cut wordsOf(const QStringList &arguments) {
    Cut words;
    for (qsizetype i = 1; i < arguments.size();) {
        const QString &argument = arguments.at(i++);
        if (argument == QLatin1String("--")) {
            words.positional += arguments.mid(i);
            break;
        }
        if (argument.startsWith(QLatin1String("--")))
            longOption(argument, arguments, i, words);
        else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1)
            shortOptions(argument, words);
        else
            words.positional.append(argument);
    }
    return words;
}

// Whether `text` is a whole number of the entry's range, put into `value`.
bool number(const OptionEntry &entry, const QString &text, qint64 &value) {
    bool whole = false;
    value = text.toLongLong(&whole);
    return whole && value >= entry.low && value <= entry.high;
}

// Puts `text` into the entry's field of `given`; false when it is no value of the option.
bool take(const OptionEntry &entry, const QString &text, Given &given) {
    return std::visit(
        [&](auto field) {
            using Value = std::remove_reference_t<decltype(given.*field)>;
            if constexpr (std::is_same_v<Value, bool>) {
                given.*field = true;
            } else if constexpr (std::is_same_v<Value, QString> ||
                                 std::is_same_v<Value, std::optional<QString>>) {
                given.*field = text;
            } else if constexpr (std::is_same_v<Value, std::optional<Language::Choice>>) {
                given.*field = Language::named(text);
                return (given.*field).has_value();
            } else if constexpr (std::is_same_v<Value, std::optional<Worksheet::Kinds>> ||
                                 std::is_same_v<Value, std::optional<Fillers>>) {
                const int at =
                    QString::fromLatin1(entry.valueName).split(QLatin1Char('|')).indexOf(text);
                if (at < 0)
                    return false;
                given.*field = typename Value::value_type(at);
            } else {
                qint64 value = 0;
                if (!number(entry, text, value))
                    return false;
                given.*field = typename Value::value_type(value);
            }
            return true;
        },
        entry.field);
}

// What is said of `text`, given to the option of `entry` and not one of its values.
std::function<QString()> refusal(const OptionEntry &entry, const QString &text) {
    if (std::holds_alternative<std::optional<int> Given::*>(entry.field) ||
        std::holds_alternative<std::optional<quint32> Given::*>(entry.field))
        return [&entry, text] {
            return Say::tr(entry.refusal)
                .arg(QString::number(entry.low), QString::number(entry.high), text);
        };
    return [&entry, text] { return Say::tr(entry.refusal).arg(text); };
}

// Why the options `written` are refused.
QString unknownOptions(const QStringList &written) {
    QStringList quoted;
    for (const QString &option : written)
        quoted.append(Printable::quoted(option));
    if (quoted.size() == 1)
        return Say::tr("Неизвестный параметр %1.").arg(quoted.first());
    return Say::tr("Неизвестные параметры: %1.").arg(quoted.join(QStringLiteral(", ")));
}

// Whether `arguments` are Qt's own options for the window alone, or none.
bool qtsAlone(const QStringList &arguments) {
    for (qsizetype i = 1; i < arguments.size();) {
        const int taken = QtOptions::at(arguments, i);
        if (taken == 0)
            return false;
        i += taken;
    }
    return true;
}

} // namespace

QString Request::help() const {
    QCommandLineParser parser;
    Options::describe(parser);
    QString text = parser.helpText();
    if (helpAll)
        text += QLatin1Char('\n') + QtOptions::help();
    return text;
}

Request Request::parse(const QStringList &arguments) {
    Request request;
    if (qtsAlone(arguments)) {
        request.kind = Kind::Window;
        request.qtOptions = arguments.mid(1);
        return request;
    }
    const Cut words = wordsOf(arguments);

    // Every value is read, and the language to speak in is known, whatever else is wrong.
    QList<const OptionEntry *> seen;
    QList<Found> refused;
    std::function<QString()> repeated;
    for (const Found &found : words.found) {
        request.m_draws = request.m_draws || (found.entry->flags & Options::kDraws);
        if (seen.contains(found.entry) && !(found.entry->flags & Options::kRepeats) && !repeated) {
            repeated = [name = QLatin1String(found.entry->name)] {
                return Say::tr("Параметр --%1 задан больше одного раза.").arg(name);
            };
        }
        seen.append(found.entry);
        if (!take(*found.entry, found.value, request.options))
            refused.append(found);
    }
    // A value refused: the language of the messages first, then in the table's order.
    std::function<QString()> wrongValue;
    const auto rank = [](const Found &found) {
        return found.entry->field == Options::Field(&Given::lang)
                   ? -1
                   : found.entry - std::begin(Options::kOptions);
    };
    std::stable_sort(refused.begin(), refused.end(),
                     [&](const Found &a, const Found &b) { return rank(a) < rank(b); });
    if (!refused.isEmpty())
        wrongValue = refusal(*refused.first().entry, refused.first().value);

    if (!words.unknown.isEmpty()) {
        request.m_error = [unknown = words.unknown] { return unknownOptions(unknown); };
        return request;
    }
    if (words.valueError) {
        request.m_error = words.valueError;
        return request;
    }
    if (words.help || words.helpAll) {
        request.kind = Kind::Help;
        request.helpAll = words.helpAll;
        return request;
    }
    if (words.version) {
        request.kind = Kind::Version;
        return request;
    }

    const QStringList &positional = words.positional;
    if (positional.isEmpty()) {
        request.m_error = [] {
            return Say::tr("Не задана команда: %1.").arg(Options::names(~Options::Verbs(0)));
        };
        return request;
    }
    const QString written = positional.first();
    const Options::CommandEntry *command = Options::command(written);
    if (!command) {
        request.m_error = [written] {
            return Say::tr("Неизвестная команда «%1»: нужна %2.")
                .arg(written, Options::names(~Options::Verbs(0)));
        };
        return request;
    }
    request.verb = command->verb;
    if (positional.size() > 2) {
        request.m_error = [extra = positional.at(2)] {
            return Say::tr("Лишний аргумент «%1»: текст берётся из одного файла.").arg(extra);
        };
        return request;
    }
    request.file = positional.value(1);

    for (const OptionEntry &entry : Options::kOptions) {
        if (seen.contains(&entry) && !(entry.verbs & Options::verbs(request.verb))) {
            request.m_error = [&entry, written] {
                return Say::tr("Параметр --%1 не годится для %2: он только для %3.")
                    .arg(QLatin1String(entry.name), written, Options::names(entry.verbs));
            };
            return request;
        }
    }
    request.m_error = repeated ? repeated : wrongValue;
    if (!request.m_error)
        request.kind = Kind::Run;
    return request;
}
