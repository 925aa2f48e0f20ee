// The text mode, through the program itself: what it writes to standard output and standard
// error, and its exit status.
#include "RandomText.h"

#include "BuildInfo.h"
#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/Printable.h"
#include "cipher/Script.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include <functional>
#include <utility>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

QString program() {
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("../tarvelin.com");
#else
    const QString name = QStringLiteral("../tarvelin");
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// Runs the program with no display to use and outside a login session, `input` on its standard
// input; `prepare` may redirect its streams before it starts.
Outcome run(const QStringList &arguments, const QByteArray &input = QByteArray(),
            const std::function<void(QProcess &)> &prepare = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    // The program speaks the system's language, and these tests read Russian.
    environment.insert(QStringLiteral("TARVELIN_LANG"), QStringLiteral("ru"));
    process.setProcessEnvironment(environment);
    if (prepare)
        prepare(process);
    process.start(program(), arguments);
    if (!process.waitForStarted())
        qFatal("the program did not start");
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        qFatal("the program did not end");
    Outcome outcome;
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}

// A `prepare` for run() that changes the program's environment: each variable is set to its
// value, or removed when the value is empty.
std::function<void(QProcess &)>
changedEnvironment(const std::vector<std::pair<const char *, QString>> &changes) {
    return [changes](QProcess &process) {
        QProcessEnvironment environment = process.processEnvironment();
        for (const auto &[name, value] : changes) {
            if (value.isEmpty())
                environment.remove(QLatin1String(name));
            else
                environment.insert(QLatin1String(name), value);
        }
        process.setProcessEnvironment(environment);
    };
}

Script script(Command command, const QString &text, int width, int height, const QString &key,
              quint32 seed = 0) {
    Padding padding(seed);
    return Script(command, text, width, height, key, padding);
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A text for the key finder of some blocks, a line break among them; none of the texts its
// statistics were made from.
const QString kPlain = QStringLiteral(
    "Шифр перестановки меняет местами знаки текста, не меняя их самих.\nЕсли ключ потерян, его "
    "ищут по тому, насколько расшифровка похожа на обычную русскую речь: частые сочетания букв "
    "встречаются в ней чаще редких.");

// The index of the first code unit of `text` that is half of a surrogate pair alone, or -1.
qsizetype firstLoneHalf(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return i;
    }
    return -1;
}

// One line on standard error, the message among it.
// A cipher command as a row of a table gives it.
struct CipherCase {
    bool encrypt;
    QString text;
    int width;
    int height;
    QString key;
    bool piped; // the text through a pipe rather than in a file
};

// Runs `cipherCase` with `extra` arguments, its text written to the file `source` or sent through
// a pipe; encryption with the seed `seed`.
Outcome runCipher(const CipherCase &cipherCase, const QString &source, int seed,
                  const QStringList &extra = {}) {
    writeFile(source, cipherCase.text.toUtf8());
    QStringList arguments{cipherCase.encrypt ? QStringLiteral("encrypt")
                                             : QStringLiteral("decrypt"),
                          QStringLiteral("--width"),
                          QString::number(cipherCase.width),
                          QStringLiteral("--height"),
                          QString::number(cipherCase.height),
                          QStringLiteral("--key"),
                          cipherCase.key};
    arguments << extra;
    if (cipherCase.encrypt)
        arguments << QStringLiteral("--seed") << QString::number(seed);
    if (!cipherCase.piped)
        arguments << source;
    return run(arguments, cipherCase.piped ? cipherCase.text.toUtf8() : QByteArray());
}

void checkComplaint(const Outcome &outcome, const QString &message) {
    const QString error = QString::fromUtf8(outcome.err);
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(error.count(QLatin1Char('\n')), 1);
    QVERIFY(error.endsWith(QLatin1Char('\n')));
}

} // namespace

class TextModeTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        writeFile(path(QStringLiteral("empty.txt")), QByteArray());
    }

    // The cryptogram is the cipher's to the code unit, and its decryption gives the text back
    // without its spaces, then the filler letters.
    void roundTrips_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("sides");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("no key: 8 × 8")
            << QStringLiteral("съешь же ещё этих мягких французских булок") << QString()
            << QStringList() << 8 << 8;
        QTest::newRow("the key gives both sides")
            << QStringLiteral("привет мир\n") << QStringLiteral("ключ") << QStringList() << 4 << 4;
        QTest::newRow("a key on a table of its own, several blocks")
            << QStringLiteral("Шифр перестановки меняет местами знаки текста, не меняя их самих.")
            << QStringLiteral("шифр")
            << QStringList{QStringLiteral("--width"), QStringLiteral("6"),
                           QStringLiteral("--height=5")}
            << 6 << 5;
        QTest::newRow("a character outside the BMP, kept whole by a 1 × 1 table")
            << QStringLiteral("😀 ок") << QString()
            << QStringList{QStringLiteral("--width=1"), QStringLiteral("--height=1")} << 1 << 1;
        QTest::newRow("U+FEFF first")
            << QStringLiteral("\uFEFFпервый") << QString() << QStringList() << 8 << 8;
        QTest::newRow("U+FEFF last, the first of the cryptogram")
            << QStringLiteral("xyz\uFEFF") << QStringLiteral("ba") << QStringList() << 2 << 2;
        QTest::newRow("U+FEFF in the middle, twice")
            << QStringLiteral("аб\uFEFF\uFEFFвгд") << QStringLiteral("ключ") << QStringList() << 4
            << 4;
        QTest::newRow("control characters, NUL and lone CR and LF")
            << QString::fromUtf16(u"a\rb\nc\0d\te\x01f\x7fg\r\n", 15) << QString()
            << QStringList{QStringLiteral("--width"), QStringLiteral("3"),
                           QStringLiteral("--height"), QStringLiteral("2")}
            << 3 << 2;
    }
    void roundTrips() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QStringList, sides);
        QFETCH(int, width);
        QFETCH(int, height);
        const QString source = path(QStringLiteral("source.txt"));
        writeFile(source, text.toUtf8());
        QStringList options = sides;
        if (!key.isEmpty())
            options << QStringLiteral("--key") << key;

        const Outcome encrypted =
            run(QStringList{QStringLiteral("encrypt"), QStringLiteral("--seed"),
                            QStringLiteral("7"), source} +
                options);
        QCOMPARE(encrypted.err, QByteArray());
        QCOMPARE(encrypted.status, 0);
        QCOMPARE(encrypted.out,
                 script(Command::Encrypt, text, width, height, key, 7).result().toUtf8());

        const Outcome decrypted =
            run(QStringList{QStringLiteral("decrypt")} + options, encrypted.out);
        QCOMPARE(decrypted.status, 0);
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const QString back = decode(decrypted.out);
        const QString stripped = QString(text).remove(QLatin1Char(' '));
        QCOMPARE(back.left(stripped.size()), stripped);
        QCOMPARE(back.size() % (width * height), 0);
        QVERIFY(back.size() - stripped.size() < width * height);
        for (const QChar letter : back.mid(stripped.size()))
            QVERIFY(Padding::alphabet().contains(letter));
    }

    // The result streamed block by block is the script's, filler letters included, wherever the
    // reads cut the text; a result with half of a surrogate pair alone is refused at its index.
    void streamedResultsAreTheScripts_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("piped");
        QRandomGenerator random(41);
        QString plain; // no characters outside the BMP
        while (plain.size() < 3000)
            plain += kOrdinaryUnits.at(random.bounded(int(kOrdinaryUnits.size())));
        const QString paired = randomText(random, 3000);
        const QString firstRead(1024 * 1024 - 1, QLatin1Char('a'));
        QTest::newRow("keyed 7 × 7, many blocks, from a file")
            << true << plain << 7 << 7 << randomKey(random, 7) << false;
        QTest::newRow("keyed 9 × 4, a decryption's short last block, piped")
            << false << plain.left(2999) << 9 << 4 << randomKey(random, 4) << true;
        QTest::newRow("pairs that the permutation splits, from a file")
            << true << paired << 5 << 6 << randomKey(random, 5) << false;
        QTest::newRow("pairs that the permutation splits, piped")
            << false << paired << 8 << 8 << QString() << true;
        QTest::newRow("halves of two characters that meet as a third")
            << true << QStringLiteral("😀x𐐀y") << 2 << 3 << QStringLiteral("ba") << false;
        QTest::newRow("a two-byte character across the first read, piped")
            << true << firstRead + QStringLiteral("ж") + plain << 10 << 10 << randomKey(random, 10)
            << true;
        QTest::newRow("a pair across the first read and across blocks, from a file")
            << false
            << firstRead.left(firstRead.size() - 2) + QString::fromUcs4(U"\U0001F512") + paired << 1
            << 9 << QString() << false;
    }
    void streamedResultsAreTheScripts() {
        QFETCH(bool, encrypt);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, key);
        QFETCH(bool, piped);
        const Outcome outcome = runCipher({encrypt, text, width, height, key, piped},
                                          path(QStringLiteral("streamed.txt")), 3);
        const QString expected =
            script(encrypt ? Command::Encrypt : Command::Decrypt, text, width, height, key, 3)
                .result();
        if (const qsizetype lone = firstLoneHalf(expected); lone >= 0) {
            QCOMPARE(outcome.status, 2);
            QCOMPARE(outcome.out, QByteArray());
            checkComplaint(outcome, QStringLiteral("Результат нельзя записать в UTF-8: его "
                                                   "кодовая единица %1 (от нуля)")
                                        .arg(lone));
            return;
        }
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.status, 0);
        QVERIFY(outcome.out == expected.toUtf8());
    }

    // From a pipe the text is not checked ahead: a refusal found after a mebibyte of the result
    // has gone out says the output is cut short.
    void aLateRefusalFromAPipeSaysTheOutputIsCut() {
        const QByteArray text = QByteArray(3 * 1024 * 1024, 'a') + "\xff";
        const Outcome outcome = run(
            {QStringLiteral("decrypt"), QStringLiteral("--width=1"), QStringLiteral("--height=1")},
            text);
        QCOMPARE(outcome.status, 2);
        QVERIFY(!outcome.out.isEmpty() && text.startsWith(outcome.out));
        checkComplaint(outcome, QStringLiteral("байт 0xff на смещении 3145728 (от нуля) не "
                                               "начинает правильную последовательность. Вывод "
                                               "прерван"));
    }

    void theSeedDecidesTheFillerLetters() {
        const auto encrypt = [](const char *seed) {
            return run({QStringLiteral("encrypt"), QStringLiteral("--seed"), QLatin1String(seed)},
                       "a")
                .out;
        };
        QCOMPARE(encrypt("5").size(), 1 + 63 * 2); // "a" and 63 Cyrillic letters
        QCOMPARE(encrypt("5"), encrypt("5"));
        QVERIFY(encrypt("5") != encrypt("6"));
    }

    void theTextComesFromAFileOrStandardInput() {
        const QByteArray text = "текст\nиз двух строк";
        writeFile(path(QStringLiteral("input.txt")), text);
        const QStringList decrypt{QStringLiteral("decrypt"), QStringLiteral("--key"),
                                  QStringLiteral("вд")};
        const QByteArray expected =
            script(Command::Decrypt, QString::fromUtf8(text), 2, 2, QStringLiteral("вд"))
                .result()
                .toUtf8();
        QCOMPARE(run(decrypt, text).out, expected);
        QCOMPARE(run(decrypt + QStringList{QStringLiteral("-")}, text).out, expected);
        QCOMPARE(run(decrypt + QStringList{path(QStringLiteral("input.txt"))}, "ignored").out,
                 expected);
    }

    // Each step's sentence on a line of its own, control characters named, then the result.
    void theStepsAreToldOneLineEach_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("piped");
        QTest::newRow("one block, piped")
            << false << QStringLiteral("ab\ncd") << 2 << 3 << QStringLiteral("ba") << true;
        QTest::newRow("blocks and filler letters, from a file")
            << true << QStringLiteral("Шифр перестановки\tменяет местами «знаки»…") << 3 << 3
            << QStringLiteral("яб") << false;
        QTest::newRow("blocks and filler letters, piped")
            << true << QStringLiteral("Шифр перестановки меняет местами знаки") << 4 << 2
            << QString() << true;
    }
    // Each step's sentence on a line of its own, control characters named, then the result; a
    // text from a pipe is counted first, as a file is, for the blocks' number.
    void theStepsAreToldOneLineEach() {
        QFETCH(bool, encrypt);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, key);
        QFETCH(bool, piped);
        const Outcome outcome =
            runCipher({encrypt, text, width, height, key, piped}, path(QStringLiteral("steps.txt")),
                      9, {QStringLiteral("--steps")});
        QCOMPARE(outcome.status, 0);
        const Script expected =
            script(encrypt ? Command::Encrypt : Command::Decrypt, text, width, height, key, 9);
        QVERIFY(expected.blockCount() > (text.size() > 6 ? 1 : 0));
        QString told;
        qsizetype steps = 0;
        for (int block = 0; block < expected.blockCount(); ++block) {
            for (const Step &step : expected.steps(block)) {
                told += Printable::visible(Narration::describe(expected, step)) + QLatin1Char('\n');
                ++steps;
            }
        }
        QCOMPARE(told.count(QLatin1Char('\n')), steps);
        QCOMPARE(QString::fromUtf8(outcome.out), told + expected.result());
    }

    void errors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        const QString encrypt = QStringLiteral("encrypt");
        const QString decrypt = QStringLiteral("decrypt");
        QTest::newRow("empty standard input") << QStringList{encrypt} << QByteArray()
                                              << QStringLiteral("Текст пуст: шифровать нечего.");
        QTest::newRow("empty file")
            << QStringList{decrypt, QStringLiteral("%/empty.txt")} << QByteArray("unused")
            << QStringLiteral("Текст пуст: расшифровывать нечего.");
        QTest::newRow("spaces only")
            << QStringList{encrypt} << QByteArray("   ") << QStringLiteral("В тексте одни пробелы");
        QTest::newRow("a key longer than a side")
            << QStringList{encrypt, QStringLiteral("--key"), QStringLiteral("абв"),
                           QStringLiteral("--width"), QStringLiteral("2")}
            << QByteArray("x")
            << QStringLiteral(
                   "Ключ «абв» длиннее стороны таблицы: в нём 3 знака, а таблица 2 × 3.");
        QTest::newRow("a key longer than any side")
            << QStringList{encrypt, QStringLiteral("--key"), QStringLiteral("abcdefghijk")}
            << QByteArray("x") << QStringLiteral("Ключ «abcdefghijk» длиннее 10 знаков");
        QTest::newRow("a repeated key character")
            << QStringList{decrypt, QStringLiteral("--key"), QStringLiteral("рама")}
            << QByteArray("x") << QStringLiteral("В ключе «рама» символ «а» стоит дважды");
        QTest::newRow("width 0")
            << QStringList{encrypt, QStringLiteral("--width"), QStringLiteral("0")}
            << QByteArray("x")
            << QStringLiteral("Ширина таблицы должна быть целым числом от 1 до 10, а не «0».");
        QTest::newRow("height 11")
            << QStringList{decrypt, QStringLiteral("--height=11")} << QByteArray("x")
            << QStringLiteral("Высота таблицы должна быть целым числом от 1 до 10, а не «11».");
        QTest::newRow("a width in words")
            << QStringList{encrypt, QStringLiteral("--width"), QStringLiteral("два")}
            << QByteArray("x") << QStringLiteral("а не «два».");
        QTest::newRow("a seed out of range")
            << QStringList{encrypt, QStringLiteral("--seed"), QStringLiteral("-1")}
            << QByteArray("x") << QStringLiteral("Зерно должно быть целым числом");
        QTest::newRow("a missing file")
            << QStringList{encrypt, QStringLiteral("%/none.txt")} << QByteArray()
            << QStringLiteral("none.txt»: такого файла нет.");
        QTest::newRow("a folder") << QStringList{encrypt, QStringLiteral("%")} << QByteArray()
                                  << QStringLiteral("»: это папка.");
        QTest::newRow("invalid UTF-8")
            << QStringList{encrypt}
            << QByteArray("ab\xd0"
                          "c")
            << QStringLiteral("Текст не в UTF-8: байт 0xd0 на смещении 2 (от нуля)");
        QTest::newRow("a surrogate encoded in UTF-8")
            << QStringList{decrypt} << QByteArray("x\xed\xa0\x80")
            << QStringLiteral("байт 0xed на смещении 1");
        QTest::newRow("an overlong form") << QStringList{encrypt} << QByteArray("ё\xc0\x80")
                                          << QStringLiteral("байт 0xc0 на смещении 2");
        QTest::newRow("a sequence cut short at the end")
            << QStringList{encrypt} << QByteArray("abc\xe2\x82")
            << QStringLiteral("байт 0xe2 на смещении 3");
        QTest::newRow("a code point past U+10FFFF")
            << QStringList{encrypt} << QByteArray("\xf4\x90\x80\x80")
            << QStringLiteral("байт 0xf4 на смещении 0");
        QTest::newRow("a result that splits a surrogate pair")
            << QStringList{encrypt, QStringLiteral("--width"), QStringLiteral("2"),
                           QStringLiteral("--height"), QStringLiteral("2")}
            << QStringLiteral("a😀b").toUtf8()
            << QStringLiteral("Результат нельзя записать в UTF-8: его кодовая единица 1 (от нуля)");
        QTest::newRow("an unknown command")
            << QStringList{QStringLiteral("code")} << QByteArray("x")
            << QStringLiteral(
                   "Неизвестная команда «code»: нужна encrypt, decrypt, findkey или exercise.");
        QTest::newRow("no command")
            << QStringList{QStringLiteral("--key"), QStringLiteral("ab")} << QByteArray("x")
            << QStringLiteral("Не задана команда: encrypt, decrypt, findkey или exercise.");
        QTest::newRow("an unknown option")
            << QStringList{encrypt, QStringLiteral("--colour")} << QByteArray("x")
            << QStringLiteral("Неизвестный параметр «--colour».");
        QTest::newRow("an option without its value")
            << QStringList{encrypt, QStringLiteral("--key")} << QByteArray("x")
            << QStringLiteral("После «--key» нет значения.");
        QTest::newRow("two files") << QStringList{encrypt, QStringLiteral("a"), QStringLiteral("b")}
                                   << QByteArray("x") << QStringLiteral("Лишний аргумент «b»");
        QTest::newRow("a handout without a name")
            << QStringList{encrypt, QStringLiteral("--pdf"), QString()} << QByteArray("x")
            << QStringLiteral("Имя PDF-файла пусто: после --pdf нужно имя файла.");
        const QString findkey = QStringLiteral("findkey");
        QTest::newRow("findkey: an empty cryptogram")
            << QStringList{findkey} << QByteArray()
            << QStringLiteral("Криптограмма пуста: искать ключ не в чем.");
        QTest::newRow("findkey: a cryptogram not in UTF-8")
            << QStringList{findkey, QStringLiteral("--top=2")} << QByteArray("шифр\xd1")
            << QStringLiteral("Текст не в UTF-8: байт 0xd1 на смещении 8 (от нуля)");
        QTest::newRow("findkey: a key length that no block fits")
            << QStringList{findkey, QStringLiteral("--length"), QStringLiteral("3")}
            << QByteArray("абвгдежзий")
            << QStringLiteral("Ключ длины 3 не подходит: в криптограмме 10 знаков, а это не целое "
                              "число блоков 3 × 3.");
        QTest::newRow("findkey: a key length of 0")
            << QStringList{findkey, QStringLiteral("--length=0")} << QByteArray("x")
            << QStringLiteral("Длина ключа должна быть целым числом от 1 до 10, а не «0».");
        QTest::newRow("findkey: candidates in words")
            << QStringList{findkey, QStringLiteral("--top"), QStringLiteral("три")}
            << QByteArray("x")
            << QStringLiteral("Число кандидатов должно быть целым числом от 1 до 100, а не «три».");
        QTest::newRow("findkey: an option of the cipher")
            << QStringList{findkey, QStringLiteral("--width"), QStringLiteral("4")}
            << QByteArray("x")
            << QStringLiteral("Параметр --width не годится для findkey: он только для encrypt, "
                              "decrypt или exercise.");
        QTest::newRow("findkey: a cryptogram past 4 MiB")
            << QStringList{findkey} << QByteArray(4 * 1024 * 1024 + 1, 'a')
            << QStringLiteral("Криптограмма больше 4 МиБ");
        QTest::newRow("an unknown option and no command")
            << QStringList{QStringLiteral("--bogus")} << QByteArray()
            << QStringLiteral("Неизвестный параметр «--bogus».");
        QTest::newRow("a page limit past the largest number")
            << QStringList{encrypt, QStringLiteral("--pdf"), QStringLiteral("%/h.pdf"),
                           QStringLiteral("--max-pages"), QStringLiteral("99999999999999999999")}
            << QByteArray("x")
            << QStringLiteral("Число страниц должно быть целым числом от 1 до 2147483647, а не "
                              "«99999999999999999999».");
        QTest::newRow("a line break in a value stays inside the message's line")
            << QStringList{encrypt, QStringLiteral("--width"), QStringLiteral("1\n2")}
            << QByteArray("x") << QStringLiteral("а не «1\\x0a2».");
        QTest::newRow("an option given twice")
            << QStringList{encrypt, QStringLiteral("--key=ab"), QStringLiteral("--key"),
                           QStringLiteral("cd")}
            << QByteArray("x") << QStringLiteral("Параметр --key задан больше одного раза.");
        QTest::newRow("the text's language, as --lang takes it")
            << QStringList{QStringLiteral("findkey"), QStringLiteral("--text-lang=EN")}
            << QByteArray() << QStringLiteral("Криптограмма пуста");
        QTest::newRow("U+FEFF twice as the key")
            << QStringList{encrypt, QStringLiteral("--key"), QStringLiteral("\uFEFF\uFEFF")}
            << QByteArray("x")
            << QStringLiteral("В ключе «‹BOM›‹BOM›» символ «‹BOM›» стоит дважды");
#ifdef Q_OS_WIN
        QTest::newRow("half of a surrogate pair alone in the key")
            << QStringList{encrypt, QStringLiteral("--key"),
                           QString(QChar(0xd83d)) + QLatin1Char('a')}
            << QByteArray("x")
            << QStringLiteral("Ключ нельзя прочитать: его кодовая единица 0 (от нуля)");
#else
        QTest::newRow("standard input is a folder")
            << QStringList{encrypt, QStringLiteral("<%")} << QByteArray()
            << QStringLiteral("Не удаётся прочитать стандартный ввод.");
#endif
    }
    // One line on standard error, nothing on standard output, status 2.
    void errors() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        QString inputFile; // "<file": standard input from the file
        for (QString &argument : arguments)
            argument.replace(QLatin1Char('%'), dir.path());
        for (const QString &argument : arguments) {
            if (argument.startsWith(QLatin1Char('<')))
                inputFile = argument.mid(1);
        }
        arguments.removeAll(QLatin1Char('<') + inputFile);
        const Outcome outcome = run(arguments, input, [&](QProcess &process) {
            if (!inputFile.isEmpty())
                process.setStandardInputFile(inputFile);
        });
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(outcome.status, 2);
        checkComplaint(outcome, message);
    }

    // Status 1 and one line on standard error, and nothing on standard output: not the steps
    // before a handout that fails, nor a result cut short.
    void failedWritesClaimNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QStringList steps{QStringLiteral("encrypt"), QStringLiteral("--steps")};
        const QString separator = QDir::separator();
        QTest::newRow("a handout in a missing folder, and the steps")
            << steps + QStringList{QStringLiteral("--pdf"), QStringLiteral("%/none/handout.pdf")}
            << QStringLiteral("%1none%1handout.pdf»: нет такой папки.").arg(separator);
        QTest::newRow("an animation in a missing folder, and the steps")
            << steps + QStringList{QStringLiteral("--gif"), QStringLiteral("%/none/a.gif")}
            << QStringLiteral("%1none%1a.gif»: нет такой папки.").arg(separator);
        QTest::newRow("pictures behind a file, and the steps")
            << steps + QStringList{QStringLiteral("--png"), QStringLiteral("%/empty.txt/pictures")}
            << QStringLiteral("%1empty.txt%1pictures»: на его пути стоит файл, а не папка.")
                   .arg(separator);
        QTest::newRow("a handout over a write-protected file")
            << QStringList{QStringLiteral("encrypt"), QStringLiteral("--pdf"),
                           QStringLiteral("%/protected.pdf")}
            << QStringLiteral("protected.pdf»: файл защищён от записи.");
        QTest::newRow("a handout over a folder")
            << QStringList{QStringLiteral("encrypt"), QStringLiteral("--pdf"), QStringLiteral("%")}
            << QStringLiteral("»: это папка.");
#ifdef Q_OS_WIN
        QTest::newRow("a handout's name the system takes for none")
            << QStringList{QStringLiteral("encrypt"), QStringLiteral("--pdf"),
                           QStringLiteral("%/a:b.pdf")}
            << QStringLiteral("a:b.pdf»: система не принимает такое имя.");
#endif
    }
    // The reason is the program's own sentence, in mid-sentence; a path is told once, with the
    // system's separators.
    void failedWritesClaimNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QString protectedFile = path(QStringLiteral("protected.pdf"));
        if (arguments.contains(QStringLiteral("%/protected.pdf"))) {
            QFile::setPermissions(protectedFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            writeFile(protectedFile, "earlier");
            QVERIFY(QFile::setPermissions(protectedFile, QFileDevice::ReadOwner));
            if (QFileInfo(protectedFile).isWritable())
                QSKIP("this user writes a write-protected file all the same");
        }
        for (QString &argument : arguments)
            argument.replace(QLatin1Char('%'), dir.path());
        const Outcome outcome = run(arguments, "шифр");
        QCOMPARE(outcome.status, 1);
        QCOMPARE(outcome.out, QByteArray());
        checkComplaint(outcome, message);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.pdf.*")}, QDir::Files),
                 QStringList());
    }

    // The key of a cryptogram of a few blocks is found without it: the first line is a key
    // that decrypt takes, the rest what decrypt gives with it, byte for byte; a table without a
    // key is an empty line, its sides told on standard error.
    void findkeyFindsTheKey_data() {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<bool>("piped");
        QTest::newRow("a key of 4, from a file")
            << QStringList{QStringLiteral("--key"), QStringLiteral("ключ")} << false;
        QTest::newRow("a key of 7, piped")
            << QStringList{QStringLiteral("--key"), QStringLiteral("ключица")} << true;
        QTest::newRow("a table of 5 × 3 without a key")
            << QStringList{QStringLiteral("--width=5"), QStringLiteral("--height=3")} << false;
    }
    void findkeyFindsTheKey() {
        QFETCH(QStringList, table);
        QFETCH(bool, piped);
        const QString cryptogram = path(QStringLiteral("cryptogram.txt"));
        writeFile(path(QStringLiteral("plain.txt")), kPlain.toUtf8());
        const Outcome encrypted =
            run(QStringList{QStringLiteral("encrypt"), QStringLiteral("--seed"),
                            QStringLiteral("1"), path(QStringLiteral("plain.txt"))} +
                table);
        QCOMPARE(encrypted.status, 0);
        writeFile(cryptogram, encrypted.out);
        const QByteArray decryption =
            run(QStringList{QStringLiteral("decrypt"), cryptogram} + table).out;
        QVERIFY(decryption.startsWith(QString(kPlain).remove(QLatin1Char(' ')).toUtf8()));

        const Outcome found = run(piped ? QStringList{QStringLiteral("findkey")}
                                        : QStringList{QStringLiteral("findkey"), cryptogram},
                                  piped ? encrypted.out : QByteArray());
        QCOMPARE(found.status, 0);
        const qsizetype lineEnd = found.out.indexOf('\n');
        const QString key = QString::fromUtf8(found.out.left(lineEnd));
        QCOMPARE(found.out.mid(lineEnd + 1), decryption);
        if (table.first() == QLatin1String("--key")) {
            QCOMPARE(found.err, QByteArray());
            QCOMPARE(run({QStringLiteral("decrypt"), QStringLiteral("--key"), key, cryptogram}).out,
                     decryption);
        } else {
            QCOMPARE(key, QString());
            QCOMPARE(QString::fromUtf8(found.err),
                     QStringLiteral("Ключа нет: таблица 5 × 3 (ширина × высота).\n"));
        }
    }

    // --top lists the best candidates instead of the decryption, a line each: score, width,
    // height, language and key (none for a table), separated by tabs; the first is the best.
    void findkeyListsTheTopCandidates() {
        const Outcome encrypted =
            run({QStringLiteral("encrypt"), QStringLiteral("--key"), QStringLiteral("ключица"),
                 QStringLiteral("--seed"), QStringLiteral("1")},
                kPlain.toUtf8());
        const Outcome best = run({QStringLiteral("findkey")}, encrypted.out);
        const Outcome listed = run({QStringLiteral("findkey"), QStringLiteral("--top"),
                                    QStringLiteral("3"), QStringLiteral("--text-lang=ru")},
                                   encrypted.out);
        QCOMPARE(listed.status, 0);
        QCOMPARE(listed.err, QByteArray());
        const QStringList lines = QString::fromUtf8(listed.out).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.last(), QString());
        const QRegularExpression format(
            QStringLiteral("^(-?\\d+\\.\\d{3})\t(\\d+)\t(\\d+)\t(ru|en)\t(\\d*)$"));
        for (const QString &line : lines.mid(0, 3)) {
            const QRegularExpressionMatch fields = format.match(line);
            QVERIFY2(fields.hasMatch(), qPrintable(line));
            QCOMPARE(fields.captured(4), QStringLiteral("ru"));
            const QString key = fields.captured(5);
            QVERIFY(key.isEmpty() || (key.size() == fields.captured(2).toInt() &&
                                      fields.captured(2) == fields.captured(3)));
        }
        QCOMPARE(lines.first().section(QLatin1Char('\t'), 4),
                 QString::fromUtf8(best.out.left(best.out.indexOf('\n'))));
    }

    // Random letters read as no text: status 3 and a line that says so, the best candidate still
    // written.
    void findkeySaysWhenNoCandidateStandsOut() {
        QRandomGenerator random(5);
        QString letters;
        for (int i = 0; i < 200; ++i)
            letters += QChar(u'а' + random.bounded(32));
        const Outcome outcome = run({QStringLiteral("findkey")}, letters.toUtf8());
        QCOMPARE(outcome.status, 3);
        const qsizetype lineEnd = outcome.out.indexOf('\n');
        QCOMPARE(outcome.out.size() - lineEnd - 1, letters.toUtf8().size());
        checkComplaint(outcome, QStringLiteral("Ни один кандидат не выделяется"));
    }

    // What the candidates cannot tell is said: a cryptogram without the letters they are read by
    // reads the same by any key, status 3; fewer candidates than --top asks for are all listed,
    // and how many there are is told.
    void findkeySaysWhatTheCandidatesCannotTell_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("cryptogram");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("message");
        const QString noLetters = QStringLiteral("В криптограмме нет букв языка, на котором "
                                                 "читаются кандидаты");
        QTest::newRow("a line break alone") << QStringList() << QByteArray("\n") << 2 << noLetters;
        QTest::newRow("digits") << QStringList() << QByteArray("1234") << 1 << noLetters;
        QTest::newRow("Russian letters read as English")
            << QStringList{QStringLiteral("--text-lang=en")} << QByteArray("абвг") << 1
            << noLetters;
        QTest::newRow("fewer candidates than asked for")
            << QStringList{QStringLiteral("--top"), QStringLiteral("5")} << QByteArray("ab") << 1
            << QStringLiteral("Кандидатов с разными расшифровками меньше 5 запрошенных: их 1, и "
                              "перечислены все.");
    }
    void findkeySaysWhatTheCandidatesCannotTell() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, cryptogram);
        QFETCH(int, lines);
        QFETCH(QString, message);
        const Outcome outcome = run(QStringList{QStringLiteral("findkey")} + arguments, cryptogram);
        QCOMPARE(outcome.status, 3);
        QCOMPARE(outcome.out.count('\n'), lines);
        QVERIFY2(QString::fromUtf8(outcome.err).contains(message), outcome.err.constData());
    }

    // A handout sums each block up in four tables unless every step is asked for. One past 50
    // pages is refused before anything is written, with the pages it would take, until
    // --max-pages lets it have them.
    void aHandoutsPagesAreCountedBeforeItIsWritten() {
        const QByteArray text =
            QStringLiteral("съешь же ещё этих мягких французских булок да выпей чаю ")
                .repeated(14)
                .toUtf8();
        const QString pdf = path(QStringLiteral("long.pdf"));
        const QStringList encrypt{QStringLiteral("encrypt"),
                                  QStringLiteral("--key"),
                                  QStringLiteral("ключ"),
                                  QStringLiteral("--seed"),
                                  QStringLiteral("2"),
                                  QStringLiteral("--pdf"),
                                  pdf};
        const QByteArray result =
            script(Command::Encrypt, QString::fromUtf8(text), 4, 4, QStringLiteral("ключ"), 2)
                .result()
                .toUtf8();
        const auto pagesOf = [](const QString &file) {
            QFile handout(file);
            return handout.open(QIODevice::ReadOnly) ? int(handout.readAll().count("/Type /Page\n"))
                                                     : 0;
        };

        const Outcome summary = run(encrypt, text);
        QCOMPARE(summary.status, 0);
        QCOMPARE(summary.out, result);
        const int summaryPages = pagesOf(pdf);
        QVERIFY(QFile::remove(pdf));

        const QStringList everyStep = encrypt + QStringList{QStringLiteral("--all-steps")};
        const Outcome refused = run(everyStep, text);
        QCOMPARE(refused.status, 2);
        QCOMPARE(refused.out, QByteArray());
        QVERIFY(!QFile::exists(pdf));
        const QRegularExpressionMatch said =
            QRegularExpression(QStringLiteral("^Раздаточный материал занял бы (\\d+) страниц[уы]?, "
                                              "больше предела в 50: чтобы записать его, задайте "
                                              "--max-pages \\1\\.\n$"))
                .match(QString::fromUtf8(refused.err));
        QVERIFY2(said.hasMatch(), refused.err.constData());
        const int pages = said.captured(1).toInt();

        const Outcome lifted = run(
            everyStep + QStringList{QStringLiteral("--max-pages"), QString::number(pages)}, text);
        QCOMPARE(lifted.status, 0);
        QCOMPARE(lifted.out, result);
        QCOMPARE(pagesOf(pdf), pages);
        QVERIFY2(summaryPages > 0 && summaryPages < pages,
                 qPrintable(QString::number(summaryPages)));
    }

    // An animation of more frames than asked for is refused before anything is written, with
    // the frames it would take; given them, it holds each step's frame as long as asked.
    void anAnimationsFramesAreCountedBeforeItIsWritten() {
        const QString gif = path(QStringLiteral("counted.gif"));
        const QStringList encrypt{QStringLiteral("encrypt"),
                                  QStringLiteral("--key"),
                                  QStringLiteral("ключ"),
                                  QStringLiteral("--seed"),
                                  QStringLiteral("2"),
                                  QStringLiteral("--gif"),
                                  gif,
                                  QStringLiteral("--no-text"),
                                  QStringLiteral("--frame-ms"),
                                  QStringLiteral("40")};
        const QByteArray text = "привет мир";
        const Outcome refused =
            run(encrypt + QStringList{QStringLiteral("--max-frames"), QStringLiteral("5")}, text);
        QCOMPARE(refused.status, 2);
        QCOMPARE(refused.out, QByteArray());
        QVERIFY(!QFile::exists(gif));
        const QRegularExpressionMatch said =
            QRegularExpression(QStringLiteral("^Анимация заняла бы (\\d+) кадр(а|ов)?, больше "
                                              "предела в 5: чтобы записать её, задайте "
                                              "--max-frames \\1\\.\n$"))
                .match(QString::fromUtf8(refused.err));
        QVERIFY2(said.hasMatch(), refused.err.constData());
        const int frames = said.captured(1).toInt();

        const Outcome lifted = run(
            encrypt + QStringList{QStringLiteral("--max-frames"), QString::number(frames)}, text);
        QCOMPARE(lifted.status, 0);
        QCOMPARE(lifted.out,
                 script(Command::Encrypt, QString::fromUtf8(text), 4, 4, QStringLiteral("ключ"), 2)
                     .result()
                     .toUtf8());
        QImageReader reader(gif, "gif");
        QCOMPARE(reader.imageCount(), frames);
        QVector<int> delays;
        while (!reader.read().isNull())
            delays.append(reader.nextImageDelay());
        QCOMPARE(delays.size(), frames);
        QCOMPARE(delays.mid(1, frames - 2), QVector<int>(frames - 2, 40));
    }

    // An animation stands only beside the other outputs of its run: when one of them fails, or
    // it fails itself, none is new, and an older file of its name is as it was.
    void anAnimationStandsOrFallsWithTheOthers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("gif");
        QTest::newRow("pictures that cannot be written")
            << QStringList{QStringLiteral("--png"), QStringLiteral("%/empty.txt/pictures")}
            << QStringLiteral("%/older.gif");
        QTest::newRow("a handout that cannot be written")
            << QStringList{QStringLiteral("--pdf"), QStringLiteral("%/none/h.pdf")}
            << QStringLiteral("%/older.gif");
        QTest::newRow("an animation on a full device, a handout beside it")
            << QStringList{QStringLiteral("--pdf"), QStringLiteral("%/beside-full.pdf")}
            << QStringLiteral("/dev/full");
    }
    void anAnimationStandsOrFallsWithTheOthers() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, gif);
        if (gif.startsWith(QLatin1String("/dev/")) && !QFile::exists(gif))
            QSKIP("no such device here");
        gif.replace(QLatin1Char('%'), dir.path());
        for (QString &argument : arguments)
            argument.replace(QLatin1Char('%'), dir.path());
        const bool older = !gif.startsWith(QLatin1String("/dev/"));
        if (older)
            writeFile(gif, "older");
        const Outcome outcome =
            run(QStringList{QStringLiteral("encrypt"), QStringLiteral("--gif"), gif} + arguments,
                "шифр");
        QCOMPARE(outcome.status, 1);
        QCOMPARE(outcome.out, QByteArray());
        checkComplaint(outcome, QStringLiteral("Не удаётся записать «"));
        if (older) {
            QFile kept(gif);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("older"));
        }
        QVERIFY(!QFile::exists(path(QStringLiteral("beside-full.pdf"))));
        QCOMPARE(
            QDir(dir.path()).entryList({QStringLiteral("older.gif.*")}, QDir::Files | QDir::Hidden),
            QStringList());
    }

    // Pictures that would mix with an earlier run's are refused with status 2, before the
    // handout or anything else is written, whatever stands at a picture's name: nothing is
    // written through it.
    void aFolderWithStepPicturesIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("an earlier picture") << QStringLiteral("file");
        QTest::newRow("a folder") << QStringLiteral("folder");
#ifndef Q_OS_WIN
        QTest::newRow("a link to nowhere") << QStringLiteral("link");
#endif
    }
    void aFolderWithStepPicturesIsRefused() {
        QFETCH(QString, kind);
        const QString pictures = path(QStringLiteral("pictured-") + kind);
        QVERIFY(QDir().mkpath(pictures));
        const QString standing = QDir(pictures).filePath(QStringLiteral("step-001.png"));
        const QString nowhere = path(QStringLiteral("nowhere.png"));
        if (kind == QLatin1String("file"))
            writeFile(standing, "earlier");
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(standing));
        else
            QVERIFY(QFile::link(nowhere, standing));
        const QString pdf = path(QStringLiteral("beside.pdf"));
        const Outcome outcome = run({QStringLiteral("encrypt"), QStringLiteral("--png"), pictures,
                                     QStringLiteral("--pdf"), pdf},
                                    "шифр");
        QCOMPARE(outcome.status, 2);
        QCOMPARE(outcome.out, QByteArray());
        checkComplaint(outcome, QStringLiteral("» уже есть картинки шагов: выберите другую папку "
                                               "или удалите их."));
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(QDir(pictures).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("step-001.png")});
        QVERIFY(!QFile::exists(nowhere));
    }

    // Every argument is kept to the code point, U+FEFF included, through the system's command
    // line: in the key, in the text's file name and in the handout's.
    void argumentsKeepEveryCodePoint() {
        const QString text = QStringLiteral("шифр");
        const QString source = path(QStringLiteral("f\uFEFFx.txt"));
        writeFile(source, text.toUtf8());
        const QString pdf = path(QStringLiteral("o\uFEFFut.pdf"));
        const QString key = QStringLiteral("\uFEFFab");
        const Outcome outcome =
            run({QStringLiteral("encrypt"), QStringLiteral("--key"), key, QStringLiteral("--seed"),
                 QStringLiteral("7"), QStringLiteral("--pdf"), pdf, source});
        QCOMPARE(outcome.err, QByteArray());
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, script(Command::Encrypt, text, 3, 3, key, 7).result().toUtf8());
        QVERIFY(QFile::exists(pdf));
        QVERIFY(!QFile::exists(path(QStringLiteral("out.pdf"))));
    }

#ifndef Q_OS_WIN
    // The text's file is opened by its name's own bytes, UTF-8 or not; a message shows a byte
    // that is no UTF-8 as \xNN. The handout's and the pictures' names must be UTF-8.
    void aNameThatIsNotUtf8_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("message");
        QTest::newRow("the text's file") << QStringLiteral("--width 1 --height 1 \"$name\"") << 0
                                         << QByteArray("ab") << QString();
        QTest::newRow("a missing file")
            << QStringLiteral("\"no$name\"") << 2 << QByteArray()
            << QStringLiteral("Не удаётся прочитать файл «no\\xe9.txt»: такого файла нет.\n");
        QTest::newRow("a handout")
            << QStringLiteral("--pdf \"$name.pdf\" \"$name\"") << 2 << QByteArray()
            << QStringLiteral("Имя после --pdf не в UTF-8: байт 0xe9 на смещении 0 (от нуля)");
    }
    void aNameThatIsNotUtf8() {
        QFETCH(QString, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QString, message);
        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("name=$(printf '\\351.txt'); printf ab > \"$name\"; "
                                    "\"$0\" encrypt %1; status=$?; rm \"$name\"; exit $status")
                         .arg(arguments),
                     program()});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), status);
        QCOMPARE(shell.readAllStandardOutput(), out);
        const QString error = QString::fromUtf8(shell.readAllStandardError());
        QVERIFY2(message.isEmpty() ? error.isEmpty() : error.contains(message), qPrintable(error));
    }

    // The result, the handout and the pictures stand or fall together: when any of them cannot
    // be written, the handout is not put in place, an earlier file of its name stays as it was,
    // no picture is left, and the status is 1, told in one line with the system's reason.
    void outputsStandOrFallTogether_data() {
        QTest::addColumn<QString>("script"); // $pdf, $png and the program as $0
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("unwritable"); // the pictures' folder
        // Pictures that cannot all be written: a small full disk as root, a folder this user
        // cannot write into otherwise.
        QTest::newRow("pictures that cannot be written, a handout beside")
            << QStringLiteral("\"$0\" encrypt --key ключ --pdf \"$pdf\" --png \"$png\"")
            << (::geteuid() == 0 ? QStringLiteral("»: на диске нет места. Картинки шагов не "
                                                  "сохранены: ни одной из них в папке не "
                                                  "осталось. Раздаточный материал поэтому не "
                                                  "сохранён.")
                                 : QStringLiteral("»: нет доступа. Картинки шагов не сохранены"))
            << true;
        QTest::newRow("a handout past the size a file may have, pictures beside")
            << QStringLiteral("trap '' XFSZ; ulimit -f 8; \"$0\" encrypt --key ключ --pdf \"$pdf\" "
                              "--png \"$png\"")
            << QStringLiteral("»: файл стал бы слишком большим.") << false;
        QTest::newRow("the result on a full device, a handout and pictures beside")
            << QStringLiteral("\"$0\" encrypt --key ключ --pdf \"$pdf\" --png \"$png\" > /dev/full")
            << QStringLiteral("Не удаётся записать результат на стандартный вывод: на диске нет "
                              "места. Раздаточный материал и картинки шагов поэтому не "
                              "сохранены.")
            << false;
    }
    void outputsStandOrFallTogether() {
        QFETCH(QString, script);
        QFETCH(QString, message);
        QFETCH(bool, unwritable);
        QTemporaryDir place;
        QVERIFY(place.isValid());
        const QString pdf = place.filePath(QStringLiteral("earlier.pdf"));
        writeFile(pdf, "earlier");
        const QString pictures = place.filePath(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(pictures));
        bool mounted = false;
        if (unwritable && ::geteuid() == 0) {
            mounted = QProcess::execute(QStringLiteral("mount"),
                                        {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                         QStringLiteral("-o"), QStringLiteral("size=16k"),
                                         QStringLiteral("tmpfs"), pictures}) == 0;
            if (!mounted)
                QSKIP("a small disk cannot be mounted here");
        } else if (unwritable) {
            QVERIFY(
                QFile::setPermissions(pictures, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TARVELIN_LANG"), QStringLiteral("ru"));
        environment.insert(QStringLiteral("pdf"), pdf);
        environment.insert(QStringLiteral("png"), pictures);
        shell.setProcessEnvironment(environment);
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, program()});
        QVERIFY(shell.waitForStarted());
        shell.write(QStringLiteral("привет мир").repeated(3).toUtf8());
        shell.closeWriteChannel();
        QVERIFY(shell.waitForFinished(120000));
        const QStringList left = QDir(pictures).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList beside = QDir(place.path()).entryList(QDir::Files);
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {pictures});
        QFile::setPermissions(pictures, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        const Outcome outcome{shell.exitCode(), shell.readAllStandardOutput(),
                              shell.readAllStandardError()};
        QCOMPARE(outcome.status, 1);
        QCOMPARE(outcome.out, QByteArray());
        checkComplaint(outcome, message);
        QCOMPARE(left, QStringList());
        QCOMPARE(beside, QStringList{QStringLiteral("earlier.pdf")});
        QFile earlier(pdf);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    }

    // A pipe whose reader has gone is a write that fails, not an end without a word or status.
    void aPipeWithoutItsReaderIsAFailedWrite() {
        QProcess reader;
        QProcess writer;
        writer.setStandardOutputProcess(&reader);
        reader.start(program(), {QStringLiteral("--version")}); // reads nothing
        writer.start(program(), {QStringLiteral("encrypt")});
        QVERIFY(reader.waitForFinished());
        writer.write("шифр");
        writer.closeWriteChannel();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitCode(), 1);
        checkComplaint({writer.exitCode(), QByteArray(), writer.readAllStandardError()},
                       QStringLiteral("Не удаётся записать результат на стандартный вывод: "));
    }

    // What only a shell can set up: standard streams closed or on a full device, and a key
    // whose bytes are not UTF-8. Nothing on standard output, one line on standard error.
    void streamsAndBytesAShellSetsUp_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("standard input closed")
            << QStringLiteral("\"$0\" encrypt <&-") << 2
            << QStringLiteral("Не удаётся прочитать стандартный ввод: он закрыт.");
        QTest::newRow("a key that is not UTF-8")
            << QStringLiteral("echo x | \"$0\" decrypt --key \"$(printf 'ж\\377')\"") << 2
            << QStringLiteral("Ключ не в UTF-8: байт 0xff на смещении 2 (от нуля)");
        QTest::newRow("standard output closed")
            << QStringLiteral("echo x | \"$0\" encrypt >&-") << 1
            << QStringLiteral("Не удаётся записать результат на стандартный вывод: он закрыт.");
        QTest::newRow("a full device") << QStringLiteral("echo x | \"$0\" encrypt > /dev/full") << 1
                                       << QStringLiteral("стандартный вывод: на диске нет места.");
        QTest::newRow("a full device, the help") << QStringLiteral("\"$0\" --help > /dev/full") << 1
                                                 << QStringLiteral("на диске нет места.");
        QTest::newRow("a full device, the steps of a long text")
            << QStringLiteral("yes текст | head -n 300000 | \"$0\" decrypt --steps > /dev/full")
            << 1 << QStringLiteral("на диске нет места.");
    }
    void streamsAndBytesAShellSetsUp() {
        QFETCH(QString, script);
        QFETCH(int, status);
        QFETCH(QString, message);
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, program()});
        QVERIFY(shell.waitForFinished(120000));
        const Outcome outcome{shell.exitCode(), shell.readAllStandardOutput(),
                              shell.readAllStandardError()};
        QCOMPARE(outcome.status, status);
        QCOMPARE(outcome.out, QByteArray());
        checkComplaint(outcome, message);
    }

    // The window needs a display, the text mode none: an unknown option is the text mode's.
    void withoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString window = QStringLiteral("Окну нужен экран, а его нет");
        QTest::newRow("no arguments") << QStringList() << 1 << window;
        QTest::newRow("Qt's options alone")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                           QStringLiteral("--reverse")}
            << 1 << window;
        QTest::newRow("an unknown option beside Qt's")
            << QStringList{QStringLiteral("--bogus"), QStringLiteral("--reverse")} << 2
            << QStringLiteral("Неизвестные параметры: «--bogus», «--reverse».");
    }
    void withoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        const Outcome outcome = run(arguments);
        QCOMPARE(outcome.status, status);
        QCOMPARE(outcome.out, QByteArray());
        checkComplaint(outcome, message);
    }
#endif

    void helpAndVersion() {
        const QByteArray help = run({QStringLiteral("--help")}).out;
        const Outcome all = run({QStringLiteral("--help-all")});
        QVERIFY(all.out.startsWith(help));
        for (const char *qt : {"Параметры Qt для окна, без команды:", "-platform <платформа>"}) {
            QVERIFY2(all.out.contains(qt), qt);
            QVERIFY2(!help.contains(qt), qt);
        }
        for (const char *ask : {"--help", "-h", "--help-all"}) {
            const Outcome help = run({QLatin1String(ask)});
            QCOMPARE(help.status, 0);
            const QString text = QString::fromUtf8(help.out).simplified();
            for (const char *part :
                 {"Использование: ", "[параметры] команда [файл]", "Параметры:", "--key <ключ>",
                  "--seed <N>", "--pdf <файл>", "--png <папка>",
                  "encrypt — зашифровать, decrypt — расшифровать, findkey — найти ключ "
                  "криптограммы и расшифровать её, exercise — составить задания для класса, по "
                  "тексту на строку, с ответами."})
                QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        }
        const Outcome version = run({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QCOMPARE(QString::fromUtf8(version.out),
                 QStringLiteral("Тарвелин %1\n").arg(QStringLiteral(TARVELIN_VERSION)));
    }

    // --lang and TARVELIN_LANG choose the language of the help and the messages; --lang wins.
    void speaksTheLanguageAsked_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment"); // TARVELIN_LANG, ru or en
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("said"); // on standard output, or on error when status > 0
        const QStringList englishHelp{
            QStringLiteral("Usage: "),
            QStringLiteral("Options:"),
            QStringLiteral("--key <key>"),
            QStringLiteral("encrypt — encrypt, decrypt — decrypt, findkey — find a cryptogram's "
                           "key and decrypt it, exercise — make exercises for a class, a text on "
                           "each line, with their answers."),
            QStringLiteral("«а»–«ш"),
            QStringLiteral("--lang <ru|en>")};
        const QStringList badWidth{QStringLiteral("encrypt"), QStringLiteral("--width"),
                                   QStringLiteral("11")};
        QTest::newRow("help, --lang en")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}
            << QStringLiteral("ru") << 0 << englishHelp;
        QTest::newRow("help, TARVELIN_LANG=en")
            << QStringList{QStringLiteral("--help")} << QStringLiteral("en") << 0 << englishHelp;
        QTest::newRow("help, --lang=ru over TARVELIN_LANG=en")
            << QStringList{QStringLiteral("--lang=ru"), QStringLiteral("-h")}
            << QStringLiteral("en") << 0
            << QStringList{QStringLiteral("Использование: "), QStringLiteral("--lang <ru|en>")};
        QTest::newRow("an error in English")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + badWidth
            << QStringLiteral("ru") << 2
            << QStringList{QStringLiteral(
                   "The table's width must be a whole number from 1 to 10, not “11”.")};
        QTest::newRow("a plural in English")
            << QStringList{QStringLiteral("encrypt"), QStringLiteral("--key"),
                           QStringLiteral("абв"), QStringLiteral("--width"), QStringLiteral("2")}
            << QStringLiteral("en") << 2
            << QStringList{QStringLiteral("it has 3 characters, and the table is 2 × 3.")};
        QTest::newRow("an unknown option in English")
            << QStringList{QStringLiteral("encrypt"), QStringLiteral("--bogus")}
            << QStringLiteral("en") << 2
            << QStringList{QStringLiteral("Unknown option “--bogus”.")};
        QTest::newRow("a missing value in English")
            << QStringList{QStringLiteral("encrypt"), QStringLiteral("--width")}
            << QStringLiteral("en") << 2
            << QStringList{QStringLiteral("Missing value after “--width”.")};
        QTest::newRow("a reason in English")
            << QStringList{QStringLiteral("encrypt"), QStringLiteral("--pdf"),
                           QDir::toNativeSeparators(QStringLiteral("/no/such/folder/h.pdf"))}
            << QStringLiteral("en") << 1
            << QStringList{QStringLiteral("folder%1h.pdf”: there is no such folder.")
                               .arg(QDir::separator())};
        QTest::newRow("a reason in Russian")
            << QStringList{QStringLiteral("--lang=ru"), QStringLiteral("encrypt"),
                           QStringLiteral("--pdf"), QStringLiteral("/no/such/folder/h.pdf")}
            << QStringLiteral("en") << 1 << QStringList{QStringLiteral("»: нет такой папки.")};
        QTest::newRow("an error in Russian")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("ru")} + badWidth
            << QStringLiteral("en") << 2
            << QStringList{QStringLiteral("Ширина таблицы должна быть целым числом от 1 до 10")};
        QTest::newRow("a language the program does not speak")
            << QStringList{QStringLiteral("--lang"), QStringLiteral("de"),
                           QStringLiteral("encrypt")}
            << QStringLiteral("ru") << 2
            << QStringList{QStringLiteral("Язык сообщений задаётся как ru или en, а не «de».")};
    }
    void speaksTheLanguageAsked() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(int, status);
        QFETCH(QStringList, said);
        const Outcome outcome = run(arguments, QByteArray("текст"),
                                    changedEnvironment({{"TARVELIN_LANG", environment}}));
        QCOMPARE(outcome.status, status);
        const QString text =
            QString::fromUtf8(status == 0 ? outcome.out : outcome.err).simplified();
        for (const QString &part : said)
            QVERIFY2(text.contains(part), qPrintable(text));
    }

#ifndef Q_OS_WIN
    // Without TARVELIN_LANG the system's language decides: English for English, Russian for
    // any other, the C locale's included.
    void followsTheSystemsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("said");
        const QString russian = QStringLiteral("Ширина таблицы должна быть целым числом");
        QTest::newRow("C") << QStringLiteral("C") << russian;
        QTest::newRow("C.UTF-8") << QStringLiteral("C.UTF-8") << russian;
        QTest::newRow("Russian") << QStringLiteral("ru_RU.UTF-8") << russian;
        QTest::newRow("German") << QStringLiteral("de_DE.UTF-8") << russian;
        QTest::newRow("English") << QStringLiteral("en_US.UTF-8")
                                 << QStringLiteral("The table's width must be");
    }
    void followsTheSystemsLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, said);
        const Outcome outcome =
            run({QStringLiteral("encrypt"), QStringLiteral("--width"), QStringLiteral("0")},
                QByteArray(),
                changedEnvironment({{"TARVELIN_LANG", QString()},
                                    {"LANGUAGE", QString()},
                                    {"LC_ALL", QString()},
                                    {"LC_MESSAGES", QString()},
                                    { "LANG",
                                      locale }}));
        QCOMPARE(outcome.status, 2);
        checkComplaint(outcome, said);
    }
#endif

    // Drawn with no display, on the headless platform the program picks itself, and with no
    // word from Qt about the session's runtime folder.
    void aHandoutAndPicturesWithoutADisplay() {
        const QString pdf = path(QStringLiteral("handout.pdf"));
        const QString pictures = path(QStringLiteral("pictures"));
        const QString gif = path(QStringLiteral("animation.gif"));
        const QString text = QStringLiteral("приветмир");
        const Outcome outcome =
            run({QStringLiteral("encrypt"), QStringLiteral("--key"), QStringLiteral("ключ"),
                 QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--pdf"), pdf,
                 QStringLiteral("--png"), pictures, QStringLiteral("--gif"), gif},
                text.toUtf8());
        QCOMPARE(outcome.err, QByteArray()); // nothing from Qt either
        QCOMPARE(outcome.status, 0);
        const Script expected = script(Command::Encrypt, text, 4, 4, QStringLiteral("ключ"), 7);
        QCOMPARE(outcome.out, expected.result().toUtf8());
        QFile handout(pdf);
        QVERIFY(handout.open(QIODevice::ReadOnly));
        QVERIFY(handout.read(5) == "%PDF-");
        // One picture for each step that pauses, and one for the block's end.
        int pausing = 0;
        for (const Step &step : expected.steps(0))
            pausing += step.units > 0;
        QCOMPARE(QDir(pictures).entryList(QDir::Files).size(), pausing + 1);
        // And an animation of them, after the empty table, played for ever.
        QImageReader animation(gif, "gif");
        QCOMPARE(animation.imageCount(), pausing + 2);
        QCOMPARE(animation.loopCount(), -1);
    }
};

QTEST_GUILESS_MAIN(TextModeTest)
#include "tst_textmode.moc"
