#include "Request.h"

#include "cipher/Table.h"

#include <QCommandLineParser>

#include <algorithm>
#include <tuple>

namespace {

// A side of the table given as an option, or the reason it cannot be one.
std::optional<int> side(const QString &value, const QString &name, QString &error) {
    bool number = false;
    const int side = value.toInt(&number);
    if (number && side >= 1 && side <= Table::kMaxSide)
        return side;
    error = QStringLiteral("%1 таблицы должна быть целым числом от 1 до %2, а не «%3».")
                .arg(name)
                .arg(Table::kMaxSide)
                .arg(value);
    return std::nullopt;
}

QChar repeatedCharacter(const QString &key) {
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (key.indexOf(key[i], i + 1) >= 0)
            return key[i];
    }
    return QChar();
}

} // namespace

Request Request::parse(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Шифратор «Тарвелин» в текстовом режиме: шифрует и расшифровывает перестановкой по "
        "таблице с ключом.\n"
        "Текст читается в UTF-8 из файла или со стандартного ввода, результат пишется на "
        "стандартный вывод знак в знак.\n"
        "Без аргументов программа открывает окно."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption keyOption(
        QStringLiteral("key"),
        QStringLiteral("Ключ: неповторяющиеся символы, не больше стороны таблицы."),
        QStringLiteral("ключ"));
    const QCommandLineOption widthOption(
        QStringLiteral("width"),
        QStringLiteral("Ширина таблицы, от 1 до 10: по умолчанию длина ключа, без ключа 8."),
        QStringLiteral("W"));
    const QCommandLineOption heightOption(
        QStringLiteral("height"),
        QStringLiteral("Высота таблицы, от 1 до 10: по умолчанию длина ключа, без ключа 8."),
        QStringLiteral("H"));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"),
        QStringLiteral("Зерно букв-заполнителей шифрования: одно зерно даёт одни и те же буквы. "
                       "Без него зерно берётся от часов."),
        QStringLiteral("N"));
    const QCommandLineOption stepsOption(
        QStringLiteral("steps"),
        QStringLiteral("Перед результатом описать каждый шаг, по строке на шаг."));
    const QCommandLineOption pdfOption(
        QStringLiteral("pdf"), QStringLiteral("Записать раздаточный материал с шагами в PDF-файл."),
        QStringLiteral("файл"));
    const QCommandLineOption pngOption(
        QStringLiteral("png"),
        QStringLiteral("Записать картинку каждого шага в папку, по файлу PNG на шаг."),
        QStringLiteral("папка"));
    parser.addOptions(
        {keyOption, widthOption, heightOption, seedOption, stepsOption, pdfOption, pngOption});
    parser.addPositionalArgument(QStringLiteral("команда"),
                                 QStringLiteral("encrypt — зашифровать, decrypt — расшифровать."));
    parser.addPositionalArgument(
        QStringLiteral("файл"),
        QStringLiteral("Текст в UTF-8; без него или вместо «-» — стандартный ввод."),
        QStringLiteral("[файл]"));

    Request request;
    request.help = parser.helpText();
    if (!parser.parse(arguments)) {
        request.error = parser.errorText();
        return request;
    }
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        request.kind = Kind::Help;
        return request;
    }
    if (parser.isSet(versionOption)) {
        request.kind = Kind::Version;
        return request;
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        request.error = QStringLiteral("Не задана команда: encrypt или decrypt.");
        return request;
    }
    if (positional[0] == QLatin1String("encrypt")) {
        request.command = Command::Encrypt;
    } else if (positional[0] == QLatin1String("decrypt")) {
        request.command = Command::Decrypt;
    } else {
        request.error = QStringLiteral("Неизвестная команда «%1»: нужна encrypt или decrypt.")
                            .arg(positional[0]);
        return request;
    }
    if (positional.size() > 2) {
        request.error = QStringLiteral("Лишний аргумент «%1»: текст берётся из одного файла.")
                            .arg(positional[2]);
        return request;
    }
    request.file = positional.value(1);

    request.key = parser.value(keyOption);
    if (!request.key.isEmpty()) {
        request.width = int(request.key.size());
        request.height = int(request.key.size());
    }
    for (const auto &[option, name, target] :
         {std::tuple(&widthOption, QStringLiteral("Ширина"), &request.width),
          std::tuple(&heightOption, QStringLiteral("Высота"), &request.height)}) {
        if (!parser.isSet(*option))
            continue;
        const std::optional<int> value = side(parser.value(*option), name, request.error);
        if (!value)
            return request;
        *target = *value;
    }
    if (request.key.size() > Table::kMaxSide) {
        request.error =
            QStringLiteral("Ключ «%1» длиннее %2 знаков: таблица не бывает шире и выше.")
                .arg(request.key)
                .arg(Table::kMaxSide);
        return request;
    }
    if (request.key.size() > std::min(request.width, request.height)) {
        request.error =
            QStringLiteral("Ключ «%1» длиннее стороны таблицы: в нём %2 знаков, а таблица %3 × %4.")
                .arg(request.key)
                .arg(request.key.size())
                .arg(request.width)
                .arg(request.height);
        return request;
    }
    if (const QChar repeated = repeatedCharacter(request.key); !repeated.isNull()) {
        request.error =
            QStringLiteral("В ключе «%1» символ «%2» стоит дважды: символы ключа не повторяются.")
                .arg(request.key, repeated);
        return request;
    }
    if (parser.isSet(seedOption)) {
        bool number = false;
        request.seed = parser.value(seedOption).toUInt(&number);
        if (!number) {
            request.error =
                QStringLiteral("Зерно должно быть целым числом от 0 до 4294967295, а не «%1».")
                    .arg(parser.value(seedOption));
            return request;
        }
    }
    request.steps = parser.isSet(stepsOption);
    request.pdf = parser.value(pdfOption);
    request.png = parser.value(pngOption);
    request.kind = Kind::Run;
    return request;
}
