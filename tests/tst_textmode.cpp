// The text mode, through the program itself: what it writes to standard output and standard
// error, and its exit status.
#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/Script.h"
#include "cipher/Printable.h"
#include "paper/RunCamera.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

// Runs the program with no display to use, `input` on its standard input.
Outcome run(const QStringList &arguments, const QByteArray &input = QByteArray()) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    process.setProcessEnvironment(environment);
    process.start(program(), arguments);
    if (!process.waitForStarted())
        qFatal("the program did not start");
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
        const QString back = QString::fromUtf8(decrypted.out);
        const QString stripped = QString(text).remove(QLatin1Char(' '));
        QCOMPARE(back.left(stripped.size()), stripped);
        QCOMPARE(back.size() % (width * height), 0);
        QVERIFY(back.size() - stripped.size() < width * height);
        for (const QChar letter : back.mid(stripped.size()))
            QVERIFY(Padding::alphabet().contains(letter));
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
    void theStepsAreToldOneLineEach() {
        const QString text = QStringLiteral("ab\ncd");
        const Outcome outcome =
            run({QStringLiteral("decrypt"), QStringLiteral("--key"), QStringLiteral("ba"),
                 QStringLiteral("--height"), QStringLiteral("3"), QStringLiteral("--steps")},
                text.toUtf8());
        QCOMPARE(outcome.status, 0);
        const Script expected = script(Command::Decrypt, text, 2, 3, QStringLiteral("ba"));
        QString told;
        for (const Step &step : expected.steps(0))
            told += Printable::visible(Narration::describe(expected, step)) + QLatin1Char('\n');
        QCOMPARE(told.count(QLatin1Char('\n')), expected.steps(0).size());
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
            << QStringLiteral("Неизвестная команда «code»: нужна encrypt или decrypt.");
        QTest::newRow("no command")
            << QStringList{QStringLiteral("--key"), QStringLiteral("ab")} << QByteArray("x")
            << QStringLiteral("Не задана команда: encrypt или decrypt.");
        QTest::newRow("an unknown option")
            << QStringList{encrypt, QStringLiteral("--colour")} << QByteArray("x")
            << QStringLiteral("Неизвестный параметр «colour».");
        QTest::newRow("an option without its value")
            << QStringList{encrypt, QStringLiteral("--key")} << QByteArray("x")
            << QStringLiteral("После «--key» нет значения.");
        QTest::newRow("two files") << QStringList{encrypt, QStringLiteral("a"), QStringLiteral("b")}
                                   << QByteArray("x") << QStringLiteral("Лишний аргумент «b»");
    }
    // One line on standard error, nothing on standard output, status 2.
    void errors() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        for (QString &argument : arguments)
            argument.replace(QLatin1Char('%'), dir.path());
        const Outcome outcome = run(arguments, input);
        QCOMPARE(outcome.out, QByteArray());
        QCOMPARE(outcome.status, 2);
        const QString error = QString::fromUtf8(outcome.err);
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(error.count(QLatin1Char('\n')), 1);
        QVERIFY(error.endsWith(QLatin1Char('\n')));
    }

    void helpAndVersion() {
        for (const char *ask : {"--help", "-h", "--help-all"}) {
            const Outcome help = run({QLatin1String(ask)});
            QCOMPARE(help.status, 0);
            const QString text = QString::fromUtf8(help.out);
            for (const char *part : {"Использование: ", "[параметры] команда [файл]", "Параметры:",
                                     "--key <ключ>", "--seed <N>", "--pdf <файл>", "--png <папка>",
                                     "encrypt — зашифровать, decrypt — расшифровать."})
                QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        }
        const Outcome version = run({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QCOMPARE(QString::fromUtf8(version.out), QStringLiteral("Тарвелин 3.0.0.0\n"));
    }

    // Drawn with no display, on the headless platform the program picks itself.
    void aHandoutAndPicturesWithoutADisplay() {
        const QString pdf = path(QStringLiteral("handout.pdf"));
        const QString pictures = path(QStringLiteral("pictures"));
        const QString text = QStringLiteral("приветмир");
        const Outcome outcome =
            run({QStringLiteral("encrypt"), QStringLiteral("--key"), QStringLiteral("ключ"),
                 QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--pdf"), pdf,
                 QStringLiteral("--png"), pictures},
                text.toUtf8());
        QCOMPARE(outcome.status, 0);
        const Script expected = script(Command::Encrypt, text, 4, 4, QStringLiteral("ключ"), 7);
        QCOMPARE(outcome.out, expected.result().toUtf8());
        QFile handout(pdf);
        QVERIFY(handout.open(QIODevice::ReadOnly));
        QVERIFY(handout.read(5) == "%PDF-");
        QCOMPARE(QDir(pictures).entryList(QDir::Files).size(), RunCamera::viewCount(expected));
    }
};

QTEST_GUILESS_MAIN(TextModeTest)
#include "tst_textmode.moc"
