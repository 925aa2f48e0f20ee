#include "Options.h"
#include "Words.h"

#include <QCommandLineParser>
#include <QStringList>

namespace Options {

const CommandEntry *command(const QString &name) {
    for (const CommandEntry &entry : kCommands) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

QString names(Verbs which) {
    QStringList list;
    for (const CommandEntry &entry : kCommands) {
        if (which & verbs(entry.verb))
            list.append(QLatin1String(entry.name));
    }
    const QString last = list.takeLast();
    return list.isEmpty() ? last : list.join(QStringLiteral(", ")) + Say::tr(" или ") + last;
}

void describe(QCommandLineParser &parser) {
    parser.setApplicationDescription(Say::tr(
        "Шифратор «Тарвелин» в текстовом режиме: шифрует и расшифровывает перестановкой по "
        "таблице с ключом и находит ключ криптограммы без него.\n"
        "Текст читается в UTF-8 из файла или со стандартного ввода, результат пишется на "
        "стандартный вывод знак в знак.\n"
        "findkey пишет первой строкой найденный ключ (пустой, если это таблица без ключа), затем "
        "расшифровку. Криптограмма берётся байт в байт: у вывода encrypt нет перевода строки в "
        "конце, и лишний меняет её длину.\n"
        "Коды выхода: 0 — готово, 1 — не удалось записать, 2 — неверный запрос или текст, 3 — "
        "ни один ключ findkey не выделяется (лучший всё же напечатан).\n"
        "Без аргументов программа открывает окно."));
    parser.addHelpOption();
    parser.addVersionOption();
    Verbs all = 0;
    QStringList commands;
    for (const CommandEntry &entry : kCommands) {
        all |= verbs(entry.verb);
        commands.append(
            QStringLiteral("%1 — %2").arg(QLatin1String(entry.name), Say::tr(entry.help)));
    }
    for (const OptionEntry &entry : kOptions) {
        QString help = Say::tr(entry.help);
        if (entry.verbs != all)
            help += Say::tr(" Только для %1.").arg(names(entry.verbs));
        parser.addOption(
            QCommandLineOption(QLatin1String(entry.name), help,
                               entry.valueName ? Say::tr(entry.valueName) : QString()));
    }
    parser.addPositionalArgument(Say::tr("команда"),
                                 commands.join(QStringLiteral(", ")) + QLatin1Char('.'));
    parser.addPositionalArgument(
        Say::tr("файл"), Say::tr("Текст в UTF-8; без него или вместо «-» — стандартный ввод."),
        Say::tr("[файл]"));
}

} // namespace Options
