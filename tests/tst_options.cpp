// The text mode's command line without running it: what a command line asks for, and whether
// that makes a job, from argv's own bytes.
#include "textmode/Arguments.h"
#include "textmode/Job.h"
#include "textmode/ParserWords.h"
#include "textmode/Request.h"
#include "textmode/Russian.h"

#include "i18n/Language.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using OptionValues = QHash<QString, QString>;

// The request of a command line given as argv's bytes, the program's name first.
Request requestOf(QList<QByteArray> words) {
    words.prepend("tarvelin");
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    return Request::parse(Arguments::fromBytes(int(argv.size()), argv.data()));
}

// The options of `given` as they could have been written: a switch with no value.
OptionValues written(const Given &given) {
    OptionValues values;
    for (const Options::OptionEntry &entry : Options::kOptions) {
        const auto name = QLatin1String(entry.name);
        std::visit(
            [&](auto field) {
                const auto &value = given.*field;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    if (value)
                        values.insert(name, QString());
                } else if constexpr (std::is_same_v<Value, QString>) {
                    if (!value.isEmpty())
                        values.insert(name, value);
                } else if constexpr (std::is_same_v<Value, std::optional<QString>>) {
                    if (value)
                        values.insert(name, *value);
                } else if constexpr (std::is_same_v<Value, std::optional<Language::Choice>>) {
                    if (value)
                        values.insert(name, Language::code(*value));
                } else if constexpr (std::is_same_v<Value, std::optional<Worksheet::Kinds>> ||
                                     std::is_same_v<Value, std::optional<Fillers>>) {
                    if (value)
                        values.insert(name, QString::fromLatin1(entry.valueName)
                                                .split(QLatin1Char('|'))
                                                .at(int(*value)));
                } else if (value) {
                    values.insert(name, QString::number(*value));
                }
            },
            entry.field);
    }
    return values;
}

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT

    ParserWords words;

private slots:
    void initTestCase() { QCoreApplication::installTranslator(&words); }

    void parses_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::addColumn<Verb>("verb");
        QTest::addColumn<OptionValues>("options");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        const int run = int(Request::Kind::Run);
        const int help = int(Request::Kind::Help);
        const int version = int(Request::Kind::Version);
        const int invalid = int(Request::Kind::Invalid);
        QTest::newRow("a command alone") << QByteArrayList{"encrypt"} << run << Verb::Encrypt
                                         << OptionValues() << QString() << QString();
        QTest::newRow("values in both forms, a switch and a file")
            << QByteArrayList{"decrypt", "--key=ab", "--width", "3", "--steps", "text.txt"} << run
            << Verb::Decrypt << OptionValues{{"key", "ab"}, {"width", "3"}, {"steps", QString()}}
            << QStringLiteral("text.txt") << QString();
        QTest::newRow("options before the command, standard input named")
            << QByteArrayList{"--seed", "5", "encrypt", "-"} << run << Verb::Encrypt
            << OptionValues{{"seed", "5"}} << QStringLiteral("-") << QString();
        QTest::newRow("an option given twice")
            << QByteArrayList{"encrypt", "--pdf", "a.pdf", "--pdf=b.pdf"} << invalid
            << Verb::Encrypt << OptionValues() << QString()
            << QStringLiteral("Параметр --pdf задан больше одного раза.");
        QTest::newRow("a file that looks like an option, after --")
            << QByteArrayList{"encrypt", "--", "--key"} << run << Verb::Encrypt << OptionValues()
            << QStringLiteral("--key") << QString();
        for (const char *ask : {"--help", "-h", "--help-all"})
            QTest::newRow(ask) << QByteArrayList{ask} << help << Verb::Encrypt << OptionValues()
                               << QString() << QString();
        for (const char *ask : {"--version", "-v"})
            QTest::newRow(ask) << QByteArrayList{ask} << version << Verb::Encrypt << OptionValues()
                               << QString() << QString();
        QTest::newRow("an option of the other command")
            << QByteArrayList{"decrypt", "--seed", "5"} << invalid << Verb::Decrypt
            << OptionValues() << QString()
            << QStringLiteral(
                   "Параметр --seed не годится для decrypt: он только для encrypt или exercise.");
        QTest::newRow("findkey and its options")
            << QByteArrayList{"findkey", "--text-lang", "ru", "--length=4", "--top", "3", "c.txt"}
            << run << Verb::FindKey
            << OptionValues{{"text-lang", "ru"}, {"length", "4"}, {"top", "3"}}
            << QStringLiteral("c.txt") << QString();
        QTest::newRow("the text's language read as --lang is, case aside")
            << QByteArrayList{"findkey", "--text-lang=EN", "--lang", "Ru"} << run << Verb::FindKey
            << OptionValues{{"text-lang", "en"}, {"lang", "ru"}} << QString() << QString();
        QTest::newRow("a switch given twice")
            << QByteArrayList{"decrypt", "--steps", "--steps"} << invalid << Verb::Decrypt
            << OptionValues() << QString()
            << QStringLiteral("Параметр --steps задан больше одного раза.");
        QTest::newRow("the language given twice, one of them wrong")
            << QByteArrayList{"--lang", "en", "encrypt", "--lang=de"} << invalid << Verb::Encrypt
            << OptionValues() << QString()
            << QStringLiteral("Параметр --lang задан больше одного раза.");
        QTest::newRow("an option of the cipher for findkey")
            << QByteArrayList{"findkey", "--key", "ab"} << invalid << Verb::FindKey
            << OptionValues() << QString()
            << QStringLiteral("Параметр --key не годится для findkey: он только для encrypt, "
                              "decrypt или exercise.");
        QTest::newRow("an option of findkey for the cipher")
            << QByteArrayList{"encrypt", "--top", "3"} << invalid << Verb::Encrypt << OptionValues()
            << QString()
            << QStringLiteral("Параметр --top не годится для encrypt: он только для findkey.");
        QTest::newRow("no command")
            << QByteArrayList{"--key", "ab"} << invalid << Verb::Encrypt << OptionValues()
            << QString()
            << QStringLiteral("Не задана команда: encrypt, decrypt, findkey или exercise.");
        QTest::newRow("an unknown command")
            << QByteArrayList{"code"} << invalid << Verb::Encrypt << OptionValues() << QString()
            << QStringLiteral(
                   "Неизвестная команда «code»: нужна encrypt, decrypt, findkey или exercise.");
        QTest::newRow("U+FEFF kept in a key and in a file's name")
            << QByteArrayList{"encrypt", "--key", "\uFEFFab", "f\uFEFFx.txt"} << run
            << Verb::Encrypt << OptionValues{{"key", QStringLiteral("\uFEFFab")}}
            << QStringLiteral("f\uFEFFx.txt") << QString();
        QTest::newRow("an unknown option, no command")
            << QByteArrayList{"--bogus"} << invalid << Verb::Encrypt << OptionValues() << QString()
            << QStringLiteral("Неизвестный параметр «--bogus».");
        QTest::newRow("unknown options, as they were written")
            << QByteArrayList{"encrypt", "--bogus=1", "-q"} << invalid << Verb::Encrypt
            << OptionValues() << QString()
            << QStringLiteral("Неизвестные параметры: «--bogus», «-q».");
        QTest::newRow("a value for a switch")
            << QByteArrayList{"encrypt", "--steps=2"} << invalid << Verb::Encrypt << OptionValues()
            << QString() << QStringLiteral("После «--steps» не ждали значения.");
        QTest::newRow("an option without its value")
            << QByteArrayList{"encrypt", "--key"} << invalid << Verb::Encrypt << OptionValues()
            << QString() << QStringLiteral("После «--key» нет значения.");
        QTest::newRow("two files")
            << QByteArrayList{"encrypt", "a", "b"} << invalid << Verb::Encrypt << OptionValues()
            << QString() << QStringLiteral("Лишний аргумент «b»: текст берётся из одного файла.");
    }
    void parses() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(int, kind);
        QFETCH(Verb, verb);
        QFETCH(OptionValues, options);
        QFETCH(QString, file);
        QFETCH(QString, error);
        const Request request = requestOf(arguments);
        QCOMPARE(request.error(), error);
        QCOMPARE(int(request.kind), kind);
        if (request.kind != Request::Kind::Run)
            return;
        QCOMPARE(request.verb, verb);
        QCOMPARE(written(request.options), options);
        QCOMPARE(request.file, file);
    }

    // The help comes from the option table, each option's value named, the commands' words and
    // which command an option is for; its lines are wrapped to the options' column. --help-all
    // adds Qt's own options for the window.
    void theHelpIsMadeFromTheTable() {
        const QString help = requestOf({"--help"}).help();
        for (const char *part :
             {"[параметры] команда [файл]", "--key <ключ>", "--width <W>", "--steps",
              "--pdf <файл>", "--png <папка>", "--text-lang <язык>",
              "Только для encrypt или exercise.", "Только для findkey.",
              "encrypt — зашифровать, decrypt — расшифровать, findkey — найти ключ"})
            QVERIFY2(help.simplified().contains(QString::fromUtf8(part)), part);
        const QString all = requestOf({"--help-all"}).help();
        QVERIFY(all.startsWith(help));
        for (const char *part : {"Параметры Qt для окна, без команды:", "-platform <платформа>",
                                 "-qmljsdebugger=<порт>", "-reverse"}) {
            QVERIFY2(all.contains(QString::fromUtf8(part)), part);
            QVERIFY2(!help.contains(QString::fromUtf8(part)), part);
        }
    }

    void checks_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("error");
        QTest::newRow("without a key, 8 × 8") << QByteArrayList{"encrypt"} << 8 << 8 << QString();
        QTest::newRow("the key gives both sides")
            << QByteArrayList{"encrypt", "--key", "ключ"} << 4 << 4 << QString();
        QTest::newRow("a side given beside the key")
            << QByteArrayList{"decrypt", "--key", "abc", "--height", "10"} << 3 << 10 << QString();
        QTest::newRow("a character outside the BMP is two code units of the key")
            << QByteArrayList{"encrypt", "--key", "😀"} << 2 << 2 << QString();
        QTest::newRow("U+FEFF is a character of the key")
            << QByteArrayList{"encrypt", "--key", "\uFEFFab"} << 3 << 3 << QString();
        QTest::newRow("U+FEFF twice")
            << QByteArrayList{"encrypt", "--key", "\uFEFF\uFEFF"} << 0 << 0
            << QStringLiteral("В ключе «‹BOM›‹BOM›» символ «‹BOM›» стоит дважды");
        QTest::newRow("width 0")
            << QByteArrayList{"encrypt", "--width", "0"} << 0 << 0
            << QStringLiteral("Ширина таблицы должна быть целым числом от 1 до 10, а не «0».");
        QTest::newRow("a height in words")
            << QByteArrayList{"encrypt", "--height", "два"} << 0 << 0
            << QStringLiteral("Высота таблицы должна быть целым числом от 1 до 10, а не «два».");
        QTest::newRow("a key longer than any side")
            << QByteArrayList{"encrypt", "--key", "abcdefghijk"} << 0 << 0
            << QStringLiteral("Ключ «abcdefghijk» длиннее 10 знаков: таблица не бывает шире и "
                              "выше.");
        QTest::newRow("a key of 2 longer than a side")
            << QByteArrayList{"encrypt", "--key", "ab", "--width", "1"} << 0 << 0
            << QStringLiteral("Ключ «ab» длиннее стороны таблицы: в нём 2 знака, а таблица 1 × "
                              "2.");
        QTest::newRow("a key of 5 longer than a side")
            << QByteArrayList{"encrypt", "--key", "абвгд", "--height", "4"} << 0 << 0
            << QStringLiteral("в нём 5 знаков, а таблица 5 × 4.");
        QTest::newRow("a repeated character")
            << QByteArrayList{"decrypt", "--key", "рама"} << 0 << 0
            << QStringLiteral("В ключе «рама» символ «а» стоит дважды: символы ключа не "
                              "повторяются.");
        QTest::newRow("a repeated character outside the BMP")
            << QByteArrayList{"decrypt", "--key", "😀a😀", "--width", "5", "--height", "5"} << 0 << 0
            << QStringLiteral("В ключе «😀a😀» символ «😀» стоит дважды");
        QTest::newRow("two characters that share a surrogate half")
            << QByteArrayList{"encrypt", "--key", "😀😃", "--width", "4", "--height", "4"} << 0 << 0
            << QStringLiteral("В ключе «😀😃» у символов «😀» и «😃» общая половина суррогатной "
                              "пары");
        QTest::newRow("a seed below 0")
            << QByteArrayList{"encrypt", "--seed", "-1"} << 0 << 0
            << QStringLiteral("Зерно должно быть целым числом от 0 до 4294967295, а не «-1».");
        QTest::newRow("a handout without a name")
            << QByteArrayList{"encrypt", "--pdf", ""} << 0 << 0
            << QStringLiteral("Имя PDF-файла пусто: после --pdf нужно имя файла.");
        QTest::newRow("pictures without a folder")
            << QByteArrayList{"decrypt", "--png="} << 0 << 0
            << QStringLiteral("Имя папки пусто: после --png нужна папка для картинок.");
        QTest::newRow("every step, and pictures but no handout")
            << QByteArrayList{"encrypt", "--all-steps", "--png", "pictures"} << 0 << 0
            << QStringLiteral("Параметр --all-steps — о PDF: он действует только вместе с --pdf.");
        QTest::newRow("a page limit without a handout")
            << QByteArrayList{"decrypt", "--max-pages", "80"} << 0 << 0
            << QStringLiteral("Параметр --max-pages — о PDF");
        QTest::newRow("a page limit of 0")
            << QByteArrayList{"encrypt", "--pdf", "h.pdf", "--max-pages", "0"} << 0 << 0
            << QStringLiteral("Число страниц должно быть целым числом от 1 до 2147483647, а не "
                              "«0».");
        QTest::newRow("a page limit past the largest number")
            << QByteArrayList{"encrypt", "--pdf", "h.pdf", "--max-pages", "99999999999999999999"}
            << 0 << 0
            << QStringLiteral("Число страниц должно быть целым числом от 1 до 2147483647, а не "
                              "«99999999999999999999».");
        QTest::newRow("a frame limit one past the largest")
            << QByteArrayList{"encrypt", "--gif", "a.gif", "--max-frames=2147483648"} << 0 << 0
            << QStringLiteral("Число кадров должно быть целым числом от 1 до 2147483647");
        QTest::newRow("a seed one past the largest")
            << QByteArrayList{"encrypt", "--seed", "4294967296"} << 0 << 0
            << QStringLiteral("Зерно должно быть целым числом от 0 до 4294967295, а не "
                              "«4294967296».");
        QTest::newRow("variants past the largest number")
            << QByteArrayList{"exercise", "--pdf", "s.pdf", "--variants", "4294967297"} << 0 << 0
            << QStringLiteral("Вариантов (--variants) может быть от 1 до 200, а не "
                              "«4294967297».");
        QTest::newRow("a page limit in words")
            << QByteArrayList{"encrypt", "--pdf", "h.pdf", "--max-pages=сто"} << 0 << 0
            << QStringLiteral("а не «сто».");
        QTest::newRow("an animation without a name")
            << QByteArrayList{"encrypt", "--gif="} << 0 << 0
            << QStringLiteral("Имя GIF-файла пусто: после --gif нужно имя файла.");
        QTest::newRow("no sentences, and a handout but no animation")
            << QByteArrayList{"encrypt", "--no-text", "--pdf", "h.pdf"} << 0 << 0
            << QStringLiteral("Параметр --no-text — об анимации: он действует только вместе с "
                              "--gif.");
        QTest::newRow("a frame limit without an animation")
            << QByteArrayList{"decrypt", "--max-frames", "10"} << 0 << 0
            << QStringLiteral("Параметр --max-frames — об анимации");
        QTest::newRow("a frame shorter than a GIF keeps")
            << QByteArrayList{"encrypt", "--gif", "a.gif", "--frame-ms", "19"} << 0 << 0
            << QStringLiteral("Кадр держится целое число миллисекунд от 20 до 60000, а не «19».");
        QTest::newRow("a frame longer than a minute")
            << QByteArrayList{"encrypt", "--gif", "a.gif", "--frame-ms=60001"} << 0 << 0
            << QStringLiteral("а не «60001».");
        QTest::newRow("a frame limit of 0")
            << QByteArrayList{"encrypt", "--gif", "a.gif", "--max-frames", "0"} << 0 << 0
            << QStringLiteral("Число кадров должно быть целым числом от 1 до 2147483647, а не "
                              "«0».");
        QTest::newRow("a language without letter statistics")
            << QByteArrayList{"findkey", "--text-lang", "de"} << 0 << 0
            << QStringLiteral("Язык текста задаётся как ru или en, а не «de».");
        QTest::newRow("a key length of 11")
            << QByteArrayList{"findkey", "--length", "11"} << 0 << 0
            << QStringLiteral("Длина ключа должна быть целым числом от 1 до 10, а не «11».");
        QTest::newRow("no candidates to list")
            << QByteArrayList{"findkey", "--top", "0"} << 0 << 0
            << QStringLiteral("Число кандидатов должно быть целым числом от 1 до 100, а не «0».");
        QTest::newRow("more candidates than a search gives")
            << QByteArrayList{"findkey", "--top=101"} << 0 << 0 << QStringLiteral("а не «101».");
#ifndef Q_OS_WIN
        QTest::newRow("a byte of the key that is not UTF-8")
            << QByteArrayList{"encrypt", "--key",
                              "a\xff"
                              "b"}
            << 0 << 0
            << QStringLiteral("Ключ не в UTF-8: байт 0xff на смещении 1 (от нуля) не начинает "
                              "правильную последовательность.");
        QTest::newRow("a sequence of the key cut short, after two bytes")
            << QByteArrayList{"decrypt", "--key=ж\xe2\x82"} << 0 << 0
            << QStringLiteral("байт 0xe2 на смещении 2 (от нуля)");
        QTest::newRow("an encoded surrogate in the key")
            << QByteArrayList{"decrypt", "--key", "😀\xed\xa0\x80"} << 0 << 0
            << QStringLiteral("байт 0xed на смещении 4 (от нуля)");
        QTest::newRow("a handout's name that is not UTF-8")
            << QByteArrayList{"encrypt", "--pdf", "caf\xe9.pdf"} << 0 << 0
            << QStringLiteral("Имя после --pdf не в UTF-8: байт 0xe9 на смещении 3 (от нуля)");
        QTest::newRow("a pictures' folder that is not UTF-8")
            << QByteArrayList{"encrypt", "--png=\xff"} << 0 << 0
            << QStringLiteral("Имя после --png не в UTF-8: байт 0xff на смещении 0");
#endif
    }
    void checks() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, error);
        // A value out of its option's range is refused as the command line is read, the rest
        // when the job is checked.
        const Request request = requestOf(arguments);
        QString why = request.error();
        QCOMPARE(request.kind, why.isEmpty() ? Request::Kind::Run : Request::Kind::Invalid);
        const std::optional<Job> job =
            why.isEmpty() ? Job::check(request, why) : std::optional<Job>();
        QVERIFY2(error.isEmpty() ? why.isEmpty() : why.contains(error), qPrintable(why));
        QCOMPARE(job.has_value(), error.isEmpty());
        if (!job)
            return;
        QCOMPARE(job->width, width);
        QCOMPARE(job->height, height);
    }

    void aJobCarriesWhatWasAsked() {
        QString error;
        const std::optional<Job> job = Job::check(
            requestOf({"encrypt", "--seed", "4294967295", "--steps", "--pdf", "h.pdf",
                       "--all-steps", "--max-pages", "80", "--png", "pictures", "text.txt"}),
            error);
        QVERIFY2(job, qPrintable(error));
        QCOMPARE(job->command, Command::Encrypt);
        QCOMPARE(job->seed, std::optional<quint32>(4294967295u));
        QVERIFY(job->steps);
        QCOMPARE(job->pdf, QStringLiteral("h.pdf"));
        QVERIFY(job->allSteps);
        QCOMPARE(job->maxPages, std::optional<int>(80));
        QCOMPARE(job->png, QStringLiteral("pictures"));
        QCOMPARE(job->file, QStringLiteral("text.txt"));
        const std::optional<Job> animated =
            Job::check(requestOf({"decrypt", "--gif", "a.gif", "--frame-ms", "20", "--no-text",
                                  "--max-frames", "3000"}),
                       error);
        QVERIFY2(animated, qPrintable(error));
        QCOMPARE(animated->gif, QStringLiteral("a.gif"));
        QCOMPARE(animated->frameMilliseconds, 20);
        QVERIFY(animated->noText && animated->drawsPaper());
        QCOMPARE(animated->maxFrames, std::optional<int>(3000));
        const std::optional<Job> plain =
            Job::check(requestOf({"decrypt", "--pdf", "h.pdf", "--gif", "a.gif"}), error);
        QVERIFY(plain && !plain->seed && !plain->steps && !plain->allSteps && !plain->maxPages);
        QVERIFY(plain->frameMilliseconds == 0 && !plain->noText && !plain->maxFrames);
        const std::optional<Job> bare = Job::check(requestOf({"decrypt"}), error);
        QVERIFY(bare && !bare->drawsPaper());

        const std::optional<Job> search = Job::check(
            requestOf({"findkey", "--text-lang", "en", "--length", "10", "--top", "100"}), error);
        QVERIFY2(search, qPrintable(error));
        QCOMPARE(search->verb, Verb::FindKey);
        QCOMPARE(search->command, Command::Decrypt);
        QCOMPARE(search->language, KeyFinder::LanguageChoice::English);
        QCOMPARE(search->keyLength, 10);
        QCOMPARE(search->top, 100);
        const std::optional<Job> russian =
            Job::check(requestOf({"findkey", "--text-lang=ru"}), error);
        QVERIFY(russian && russian->language == KeyFinder::LanguageChoice::Russian);
        const std::optional<Job> every = Job::check(requestOf({"findkey"}), error);
        QVERIFY(every && every->language == KeyFinder::LanguageChoice::Either &&
                every->keyLength == 0 && every->top == 0);
    }

    // An argument's bytes come back as they were given, each that is no UTF-8 shown as \xNN.
    void argumentsKeepTheirBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8, U+FEFF first")
            << QByteArray("\uFEFFключ") << QStringLiteral("\uFEFFключ");
        QTest::newRow("control characters") << QByteArray("a\nb\r\x1b[2J\x7f\xc2\x85")
                                            << QStringLiteral("a\\x0ab\\x0d\\x1b[2J\\x7f\\x85");
        QTest::newRow("a character outside the BMP")
            << QByteArray("\xf0\x9f\x98\x80") << QStringLiteral("😀");
#ifndef Q_OS_WIN
        QTest::newRow("Latin-1") << QByteArray("caf\xe9.txt") << QStringLiteral("caf\\xe9.txt");
        QTest::newRow("a sequence cut short, then text")
            << QByteArray("\xd0\xe2\x82z") << QStringLiteral("\\xd0\\xe2\\x82z");
#endif
    }
    void argumentsKeepTheirBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QByteArray name("tarvelin");
        std::vector<char *> argv{name.data(), bytes.data()};
        const QString argument = Arguments::fromBytes(int(argv.size()), argv.data()).at(1);
        QCOMPARE(Arguments::bytesOf(argument), bytes);
        QCOMPARE(Arguments::printable(argument), shown);
    }

    // The parser's own messages and headings, in English, quote as the program's others do.
    void theParsersWordsInEnglish_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("an unknown option")
            << QByteArrayList{"encrypt", "--bogus"} << QStringLiteral("Unknown option “--bogus”.");
        QTest::newRow("unknown options") << QByteArrayList{"-x", "--bogus"}
                                         << QStringLiteral("Unknown options: “-x”, “--bogus”.");
        QTest::newRow("a missing value") << QByteArrayList{"encrypt", "--width"}
                                         << QStringLiteral("Missing value after “--width”.");
        QTest::newRow("the help's headings")
            << QByteArrayList{"--help-all"} << QStringLiteral("Qt's options for the window");
    }
    void theParsersWordsInEnglish() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QString, said);
        Language::install(Language::Choice::English);
        const Request request = requestOf(arguments);
        // The words are chosen when they are said: a request is read before its language is known.
        const QString text = request.error() + request.help();
        // Back to Russian, the parser's words over Qt's own.
        Language::install(Language::Choice::Russian);
        QCoreApplication::removeTranslator(&words);
        QCoreApplication::installTranslator(&words);
        QVERIFY2(text.contains(said), qPrintable(text));
    }

    void russianNounsAgreeWithTheirNumbers_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("form");
        const QString one = QStringLiteral("знак");
        const QString few = QStringLiteral("знака");
        const QString many = QStringLiteral("знаков");
        for (const auto &[number, form] :
             {std::pair(1, one), std::pair(21, one), std::pair(101, one), std::pair(2, few),
              std::pair(4, few), std::pair(22, few), std::pair(0, many), std::pair(5, many),
              std::pair(10, many), std::pair(11, many), std::pair(12, many), std::pair(14, many),
              std::pair(20, many), std::pair(25, many), std::pair(111, many), std::pair(112, many)})
            QTest::newRow(qPrintable(QString::number(number))) << number << form;
    }
    void russianNounsAgreeWithTheirNumbers() {
        QFETCH(int, number);
        QFETCH(QString, form);
        QCOMPARE(QString::fromUtf8(Russian::agreeing(number, "знак", "знака", "знаков")), form);
    }
};

QTEST_GUILESS_MAIN(OptionsTest)
#include "tst_options.moc"
