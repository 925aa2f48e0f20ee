// Exercises for a class: the variants the seed draws, the task sheet and the answer sheet that
// the exercise command writes, its refusals, and the grid's menu that saves a run as a task.
#include "PauseRecorder.h"

#include "cipher/Padding.h"
#include "cipher/PlainCipher.h"
#include "cipher/Printable.h"
#include "cipher/Script.h"
#include "fields/CodeUnitEdit.h"
#include "fields/KeyField.h"
#include "paper/Sheets.h"
#include "player/Player.h"
#include "window/MainWindow.h"
#include "window/PaperMenu.h"
#include "worksheet/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

namespace {

using Worksheet::Kinds;
using Worksheet::Settings;
using Worksheet::Task;
using Worksheet::Text;
using Worksheet::Variant;

const QVector<Text> kTexts = {
    {QStringLiteral("шифр перестановки"), 1},
    {QStringLiteral("ключ меняет порядок столбцов"), 2},
    {QStringLiteral("и строк таблицы"), 4},
    {QStringLiteral("криптограмма читается по столбцам"), 5},
    {QStringLiteral("пробелы не пишутся"), 6},
};

// The input that gives kTexts: a blank line, a line of spaces and CR LF among them.
const QByteArray kInput =
    "шифр перестановки\nключ меняет порядок столбцов\r\n   \nи строк таблицы\n"
    "криптограмма читается по столбцам\nпробелы не пишутся\n\n";

QString withoutSpaces(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// A text cut into blocks of `size` code units, each put through `block`.
QString blockwise(const QString &text, int size, const std::function<QString(QString)> &block) {
    QString out;
    for (qsizetype at = 0; at < text.size(); at += size)
        out += block(text.mid(at, size));
    return out;
}

struct Outcome {
    int status = -1;
    QByteArray err;
};

QString program() {
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tarvelin.com"));
#else
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tarvelin"));
#endif
}

// Runs the program with no display, `input` on its standard input, in the time zone `zone`
// where one is named.
Outcome run(const QStringList &arguments, const QByteArray &input,
            const QString &zone = QString()) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("TARVELIN_LANG"), QStringLiteral("ru"));
    if (!zone.isEmpty())
        environment.insert(QStringLiteral("TZ"), zone);
    process.setProcessEnvironment(environment);
    process.start(program(), arguments);
    if (!process.waitForStarted())
        qFatal("the program did not start");
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        qFatal("the program did not end");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError()};
}

QByteArray contents(const QString &file) {
    QFile pdf(file);
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
}

// The text of a PDF as pdftotext reads it, with what pdftotext says of the file on standard
// error; nothing where there is no pdftotext, which scripts/install-deps installs on Debian.
std::optional<std::pair<QString, QByteArray>> pdfText(const QString &file) {
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(reader,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    process.waitForFinished(60000);
    return std::pair{QString::fromUtf8(process.readAllStandardOutput()),
                     process.readAllStandardError()};
}

// Where a test needs pdftotext: a skip on Windows, which has none, a failure elsewhere.
#ifdef Q_OS_WIN
#define REQUIRE_PDF_TEXT(read)                                                                     \
    if (!read)                                                                                     \
    QSKIP("no pdftotext")
#else
#define REQUIRE_PDF_TEXT(read) QVERIFY2(read, "no pdftotext: scripts/install-deps installs it")
#endif

} // namespace

Q_DECLARE_METATYPE(Fillers)

class WorksheetTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Every task of every variant is what the settings ask for, and its answer goes back through
    // the cipher to what it gives: an encryption's cryptogram decrypts to the text and its filler
    // letters, a decryption's text encrypts to the cryptogram. Each text is dealt about as often
    // as any other, never twice on a sheet nor where the sheet before has it.
    void answersGoBack_data() {
        QTest::addColumn<int>("kinds");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("keyLength");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<Fillers>("fillers");
        QTest::newRow("encryptions, drawn keys")
            << int(Kinds::Encrypt) << QString() << 0 << 0 << 0 << 2 << Fillers::Cyrillic;
        QTest::newRow("decryptions, one key") << int(Kinds::Decrypt) << QStringLiteral("клад") << 0
                                              << 0 << 0 << 2 << Fillers::Cyrillic;
        QTest::newRow("mixed, keys of 5")
            << int(Kinds::Mixed) << QString() << 5 << 0 << 0 << 3 << Fillers::Cyrillic;
        QTest::newRow("mixed, a table 7 × 4")
            << int(Kinds::Mixed) << QString() << 0 << 7 << 4 << 2 << Fillers::Cyrillic;
        QTest::newRow("one key, a table 6 × 5")
            << int(Kinds::Mixed) << QStringLiteral("сон") << 0 << 6 << 5 << 1 << Fillers::Cyrillic;
        QTest::newRow("Latin fillers")
            << int(Kinds::Mixed) << QString() << 0 << 0 << 0 << 2 << Fillers::Latin;
    }

    void answersGoBack() {
        QFETCH(int, kinds);
        QFETCH(QString, key);
        QFETCH(int, keyLength);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, tasks);
        QFETCH(Fillers, fillers);
        Settings settings;
        settings.fillers = fillers;
        settings.kinds = Kinds(kinds);
        settings.key = key;
        settings.keyLength = keyLength;
        settings.width = width;
        settings.height = height;
        settings.variants = 30;
        settings.tasks = tasks;
        settings.seed = 36;
        settings.keyLetters = Worksheet::keyLetters(kTexts);
        const QVector<Variant> variants = Worksheet::make(kTexts, settings);
        QCOMPARE(variants.size(), 30);

        QHash<int, int> dealt;
        for (int v = 0; v < variants.size(); ++v) {
            QCOMPARE(variants[v].number, v + 1);
            QCOMPARE(variants[v].tasks.size(), tasks);
            for (int t = 0; t < tasks; ++t) {
                const Task &task = variants[v].tasks[t];
                const Script &run = *task.run;
                const bool encrypt = settings.kinds == Kinds::Encrypt ||
                                     (settings.kinds == Kinds::Mixed && t % 2 == 0);
                QCOMPARE(task.command(), encrypt ? Command::Encrypt : Command::Decrypt);
                ++dealt[task.line];
                QCOMPARE(
                    task.source,
                    kTexts[std::find_if(kTexts.begin(), kTexts.end(),
                                        [&](const Text &text) { return text.line == task.line; }) -
                           kTexts.begin()]
                        .text);
                if (!key.isEmpty()) {
                    QCOMPARE(run.key(), key);
                } else {
                    if (keyLength > 0)
                        QCOMPARE(run.key().size(), keyLength);
                    QVERIFY(run.key().size() >=
                            std::min(3, std::min(width ? width : 10, height ? height : 10)));
                    QVERIFY(run.key().size() <= 6);
                    const QString drawn = run.key();
                    QCOMPARE(QSet<QChar>(drawn.begin(), drawn.end()).size(), drawn.size());
                    for (const QChar letter : run.key())
                        QVERIFY(settings.keyLetters.contains(letter));
                }
                QCOMPARE(run.width(), width ? width : int(run.key().size()));
                QCOMPARE(run.height(), height ? height : int(run.key().size()));

                const int size = run.width() * run.height();
                const QString text = withoutSpaces(task.source);
                if (encrypt) {
                    QCOMPARE(task.question(), task.source);
                    QCOMPARE(blockwise(task.answer(), size,
                                       [&](const QString &block) {
                                           return PlainCipher::decryptBlock(
                                               block, run.width(), run.height(), run.key());
                                       }),
                             text + task.fillers());
                } else {
                    QVERIFY(task.fillers().isEmpty());
                    QVERIFY(task.answer().startsWith(text));
                    QCOMPARE(blockwise(task.answer(), size,
                                       [&](const QString &block) {
                                           return PlainCipher::encryptBlock(
                                               block, run.width(), run.height(), run.key());
                                       }),
                             task.question());
                }
                QCOMPARE(task.answer().size() % size, 0);
                for (const QChar letter : encrypt ? task.fillers() : task.answer().mid(text.size()))
                    QVERIFY(Padding::alphabet(fillers).chopped(1).contains(letter));
            }
            QSet<int> lines;
            for (int t = 0; t < tasks; ++t) {
                lines.insert(variants[v].tasks[t].line);
                if (v > 0)
                    QVERIFY(variants[v].tasks[t].line != variants[v - 1].tasks[t].line);
            }
            QCOMPARE(lines.size(), tasks);
        }
        // 30 × tasks texts dealt from a pool of five: each about as often as any other.
        for (const Text &text : kTexts)
            QVERIFY(std::abs(dealt.value(text.line) - 30 * tasks / 5) <= 2);
    }

    // No task has the text of the same task on the sheet before, nor a sheet a text twice, also
    // when the pool holds just as many texts as a sheet has tasks; the texts are still dealt
    // evenly and the sheets still differ.
    void neighboursDiffer_data() {
        QTest::addColumn<int>("pool");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("three texts, three tasks") << 3 << 3 << 1u;
        QTest::newRow("two texts, two tasks") << 2 << 2 << 4u;
        QTest::newRow("five texts, five tasks") << 5 << 5 << 9u;
        QTest::newRow("four texts, three tasks") << 4 << 3 << 2u;
        QTest::newRow("two texts, one task") << 2 << 1 << 3u;
    }
    void neighboursDiffer() {
        QFETCH(int, pool);
        QFETCH(int, tasks);
        QFETCH(quint32, seed);
        Settings settings;
        settings.kinds = Kinds::Mixed;
        settings.variants = 30;
        settings.tasks = tasks;
        settings.seed = seed;
        settings.keyLetters = Worksheet::keyLetters(kTexts);
        const QVector<Variant> variants = Worksheet::make(kTexts.mid(0, pool), settings);
        QHash<int, int> dealt;
        QSet<QStringList> sheets;
        for (int v = 0; v < variants.size(); ++v) {
            QSet<int> lines;
            QStringList sheet;
            for (int t = 0; t < tasks; ++t) {
                const int line = variants[v].tasks[t].line;
                lines.insert(line);
                ++dealt[line];
                sheet << variants[v].tasks[t].question() << variants[v].tasks[t].run->key();
                if (v > 0)
                    QVERIFY2(
                        line != variants[v - 1].tasks[t].line,
                        qPrintable(QStringLiteral("variant %1, task %2").arg(v + 1).arg(t + 1)));
            }
            QCOMPARE(lines.size(), tasks);
            sheets.insert(sheet);
        }
        QCOMPARE(sheets.size(), variants.size());
        for (int i = 0; i < pool; ++i)
            QVERIFY(std::abs(dealt.value(kTexts[i].line) - 30 * tasks / pool) <= 2);
    }

    // The same texts, settings and seed give the same variants; another seed others.
    void theSeedDecides() {
        Settings settings;
        settings.kinds = Kinds::Mixed;
        settings.variants = 10;
        settings.keyLetters = Worksheet::keyLetters(kTexts);
        const auto answers = [&](quint32 seed) {
            settings.seed = seed;
            QStringList all;
            for (const Variant &variant : Worksheet::make(kTexts, settings))
                for (const Task &task : variant.tasks)
                    all << task.run->key() << task.question() << task.answer();
            return all;
        };
        QCOMPARE(answers(5), answers(5));
        QVERIFY(answers(5) != answers(6));
        QCOMPARE(Worksheet::keyLetters({{QStringLiteral("the key is lost"), 1}}).left(3),
                 QStringLiteral("abc"));
        QCOMPARE(Worksheet::keyLetters(kTexts).left(3), QStringLiteral("абв"));
    }

    // The same seed and texts give the same bytes, whenever and in whatever time zone they are
    // written; the files are sound PDFs. Another seed gives other bytes.
    void sameSeedSameBytes() {
        const auto write = [&](const QString &name, const QString &seed, const QString &zone) {
            const QString tasks = dir.filePath(name + QStringLiteral(".pdf"));
            const QString answers = dir.filePath(name + QStringLiteral("-answers.pdf"));
            const Outcome outcome = run(
                {QStringLiteral("exercise"), QStringLiteral("--command"), QStringLiteral("mixed"),
                 QStringLiteral("--variants"), QStringLiteral("4"), QStringLiteral("--seed"), seed,
                 QStringLiteral("--pdf"), tasks, QStringLiteral("--answers"), answers},
                kInput, zone);
            [&] { QCOMPARE(outcome.status, 0); }();
            return std::pair{contents(tasks), contents(answers)};
        };
        const auto first =
            write(QStringLiteral("first"), QStringLiteral("7"), QStringLiteral("UTC"));
        const auto again =
            write(QStringLiteral("again"), QStringLiteral("7"), QStringLiteral("Asia/Kolkata"));
        const auto other = write(QStringLiteral("other"), QStringLiteral("8"), QString());
        QVERIFY(first.first.startsWith("%PDF-"));
        QVERIFY(first.second.startsWith("%PDF-"));
        QVERIFY(first.first == again.first);
        QVERIFY(first.second == again.second);
        QVERIFY(first.first != other.first);
        QVERIFY(first.first.contains("/ID [ <"));
        const auto read = pdfText(dir.filePath(QStringLiteral("again.pdf")));
        REQUIRE_PDF_TEXT(read);
        QCOMPARE(read->second, QByteArray()); // no complaint about its structure
    }

    // The task sheet holds each task's text or cryptogram, key and filler letters, and a sheet no
    // answer of its own; the answer sheet holds every answer.
    void theTaskSheetHoldsNoAnswer() {
        const QString tasks = dir.filePath(QStringLiteral("tasks.pdf"));
        const QString answers = dir.filePath(QStringLiteral("tasks-answers.pdf"));
        const Outcome outcome =
            run({QStringLiteral("exercise"), QStringLiteral("--command"), QStringLiteral("mixed"),
                 QStringLiteral("--variants"), QStringLiteral("3"), QStringLiteral("--tasks"),
                 QStringLiteral("3"), QStringLiteral("--seed"), QStringLiteral("11"),
                 QStringLiteral("--pdf"), tasks, QStringLiteral("--answers"), answers},
                kInput);
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.err, QByteArray());
        const auto taskText = pdfText(tasks);
        REQUIRE_PDF_TEXT(taskText);
        const QString given = withoutSpaces(taskText->first);
        const QString answered = withoutSpaces(pdfText(answers)->first);
        // Each variant's sheet, from its heading to the next one: not the pages' heading lines.
        const QStringList sheets =
            given.split(QRegularExpression(QStringLiteral("Вариант\\d(?!—)")));
        QCOMPARE(sheets.size(), 4);

        Settings settings;
        settings.kinds = Kinds::Mixed;
        settings.variants = 3;
        settings.tasks = 3;
        settings.seed = 11;
        settings.keyLetters = Worksheet::keyLetters(kTexts);
        for (const Variant &variant : Worksheet::make(kTexts, settings)) {
            QVERIFY(given.contains(QStringLiteral("Вариант%1").arg(variant.number)));
            QVERIFY(answered.contains(QStringLiteral("Вариант%1").arg(variant.number)));
            for (const Task &task : variant.tasks) {
                const auto shown = [](const QString &text) {
                    return withoutSpaces(Printable::quoted(text));
                };
                QVERIFY2(given.contains(shown(task.question())), qPrintable(task.question()));
                QVERIFY2(given.contains(shown(task.run->key())), qPrintable(task.run->key()));
                if (!task.fillers().isEmpty())
                    QVERIFY(given.contains(shown(task.fillers())));
                QVERIFY2(!sheets.at(variant.number).contains(withoutSpaces(task.answer())),
                         qPrintable(task.answer()));
                QVERIFY2(answered.contains(shown(task.answer())), qPrintable(task.answer()));
            }
        }
        QVERIFY(given.contains(QStringLiteral("Фамилияиимя:")));
    }

    // Every page of a variant names the variant and its page of the variant's pages, a variant of
    // 10 × 10 tables running over several; the name and class lines stay on its first page.
    void everyPageNamed() {
        const QString tasks = dir.filePath(QStringLiteral("named.pdf"));
        const Outcome outcome =
            run({QStringLiteral("exercise"), QStringLiteral("--command"), QStringLiteral("mixed"),
                 QStringLiteral("--variants"), QStringLiteral("3"), QStringLiteral("--tasks"),
                 QStringLiteral("3"), QStringLiteral("--key-length"), QStringLiteral("10"),
                 QStringLiteral("--seed"), QStringLiteral("2"), QStringLiteral("--pdf"), tasks},
                kInput);
        QCOMPARE(outcome.status, 0);
        const auto read = pdfText(tasks);
        REQUIRE_PDF_TEXT(read);
        QStringList pages = read->first.split(QLatin1Char('\f'));
        pages.removeLast(); // after the last page's form feed
        QCOMPARE(pages.size(), 9);
        for (int i = 0; i < pages.size(); ++i) {
            const QString page = withoutSpaces(pages[i]);
            const QString named =
                QStringLiteral("Вариант%1—стр.%2из3").arg(i / 3 + 1).arg(i % 3 + 1);
            QVERIFY2(page.contains(named), qPrintable(page.left(60)));
            QCOMPARE(page.contains(QStringLiteral("Фамилияиимя:")), i % 3 == 0);
        }
    }

    // The quiz file holds a category named after the exercise and a case-sensitive short-answer
    // question for each variant and task: the task with its tables, and one full-mark answer,
    // the answer sheet's. The same seed gives the same bytes; a quiz that cannot be written
    // leaves no sheet either.
    void theQuizMarks() {
        const QString tasks = dir.filePath(QStringLiteral("quiz.pdf"));
        const QString answers = dir.filePath(QStringLiteral("quiz-answers.pdf"));
        const auto write = [&](const QString &quiz) {
            return run({QStringLiteral("exercise"), QStringLiteral("--command"),
                        QStringLiteral("mixed"), QStringLiteral("--variants"), QStringLiteral("3"),
                        QStringLiteral("--tasks"), QStringLiteral("2"), QStringLiteral("--seed"),
                        QStringLiteral("5"), QStringLiteral("--pdf"), tasks,
                        QStringLiteral("--answers"), answers, QStringLiteral("--moodle"), quiz},
                       kInput);
        };
        const QString quiz = dir.filePath(QStringLiteral("quiz.xml"));
        QCOMPARE(write(quiz).status, 0);
        const QByteArray bytes = contents(quiz);
        QCOMPARE(write(dir.filePath(QStringLiteral("again.xml"))).status, 0);
        QVERIFY(bytes == contents(dir.filePath(QStringLiteral("again.xml"))));

        Settings settings;
        settings.kinds = Kinds::Mixed;
        settings.variants = 3;
        settings.seed = 5;
        settings.keyLetters = Worksheet::keyLetters(kTexts);
        QStringList expected;
        for (const Variant &variant : Worksheet::make(kTexts, settings))
            for (const Task &task : variant.tasks)
                expected << task.answer();
        const auto sheet = pdfText(answers);
        REQUIRE_PDF_TEXT(sheet);
        const QString answered = withoutSpaces(sheet->first);

        QXmlStreamReader xml(bytes);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("quiz"));
        QStringList types;
        QStringList given;
        while (xml.readNextStartElement()) {
            QCOMPARE(xml.name(), QLatin1String("question"));
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            types << type;
            QHash<QString, QString> fields;
            int fullMarks = 0;
            while (xml.readNextStartElement()) {
                const QString name = xml.name().toString();
                const QString format = xml.attributes().value(QLatin1String("format")).toString();
                const QString fraction =
                    xml.attributes().value(QLatin1String("fraction")).toString();
                if (name == QLatin1String("category") || name == QLatin1String("name") ||
                    name == QLatin1String("questiontext") || name == QLatin1String("answer")) {
                    QVERIFY(xml.readNextStartElement());
                    QCOMPARE(xml.name(), QLatin1String("text"));
                    const QString text = xml.readElementText();
                    if (name == QLatin1String("questiontext"))
                        QCOMPARE(format, QStringLiteral("html"));
                    if (name == QLatin1String("answer") && fraction == QLatin1String("100")) {
                        ++fullMarks;
                        given << text;
                    }
                    fields.insert(name, text);
                    xml.skipCurrentElement();
                } else {
                    fields.insert(name, xml.readElementText());
                }
            }
            if (type == QLatin1String("category")) {
                QCOMPARE(fields.value(QStringLiteral("category")),
                         QStringLiteral("$course$/top/quiz"));
                continue;
            }
            QCOMPARE(type, QStringLiteral("shortanswer"));
            QCOMPARE(fullMarks, 1);
            QCOMPARE(fields.value(QStringLiteral("usecase")), QStringLiteral("1"));
            QVERIFY(!fields.value(QStringLiteral("name")).isEmpty());
            QVERIFY(
                fields.value(QStringLiteral("questiontext")).contains(QStringLiteral("<table")));
            QVERIFY2(answered.contains(given.last()), qPrintable(given.last()));
        }
        QVERIFY(!xml.hasError());
        QCOMPARE(types.value(0), QStringLiteral("category"));
        QCOMPARE(given, expected);

        QFile::remove(tasks);
        const Outcome refused = write(dir.filePath(QStringLiteral("no-such-folder/quiz.xml")));
        QCOMPARE(refused.status, 1);
        QVERIFY(!QFile::exists(tasks));
    }

    // What cannot make tasks is refused with status 2 and one line, and nothing is written.
    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("said");
        const QStringList tasksOnly{QStringLiteral("--pdf"), QStringLiteral("refused.pdf")};
        const auto with = [&](const QStringList &more) { return tasksOnly + more; };
        QTest::newRow("too many variants")
            << with({QStringLiteral("--variants"), QStringLiteral("201")}) << kInput
            << QStringList{QStringLiteral("--variants"), QStringLiteral("200")};
        QTest::newRow("no variant") << with({QStringLiteral("--variants"), QStringLiteral("0")})
                                    << kInput << QStringList{QStringLiteral("--variants")};
        QTest::newRow("too many tasks")
            << with({QStringLiteral("--tasks"), QStringLiteral("11")}) << kInput
            << QStringList{QStringLiteral("--tasks"), QStringLiteral("10")};
        QTest::newRow("an unknown kind")
            << with({QStringLiteral("--command"), QStringLiteral("both")}) << kInput
            << QStringList{QStringLiteral("mixed"), QStringLiteral("«both»")};
        QTest::newRow("a key and a key length")
            << with({QStringLiteral("--key"), QStringLiteral("клад"),
                     QStringLiteral("--key-length"), QStringLiteral("4")})
            << kInput << QStringList{QStringLiteral("--key-length")};
        QTest::newRow("a key length past the side")
            << with({QStringLiteral("--key-length"), QStringLiteral("6"), QStringLiteral("--width"),
                     QStringLiteral("5")})
            << kInput << QStringList{QStringLiteral("6"), QStringLiteral("5 × 6")};
        QTest::newRow("a repeated key character")
            << with({QStringLiteral("--key"), QStringLiteral("мама")}) << kInput
            << QStringList{QStringLiteral("«м»")};
        QTest::newRow("no task sheet")
            << QStringList{QStringLiteral("--answers"), QStringLiteral("refused-answers.pdf")}
            << kInput << QStringList{QStringLiteral("--pdf")};
        QTest::newRow("an empty answers name")
            << with({QStringLiteral("--answers"), QString()}) << kInput
            << QStringList{QStringLiteral("--answers")};
        QTest::newRow("answers over the tasks")
            << with({QStringLiteral("--answers"), QStringLiteral("./refused.pdf")}) << kInput
            << QStringList{QStringLiteral("refused.pdf")};
        QTest::newRow("not UTF-8")
            << tasksOnly << QByteArray("первая строка\nвтор\xd0\x20ая\n")
            << QStringList{QStringLiteral("строке 2"), QStringLiteral("0xd0"),
                           QStringLiteral("смещении 34")};
        QTest::newRow("a text too long for a page")
            << tasksOnly << QByteArray("коротко\n\n") + QByteArray(900, 'x') + "\n"
            << QStringList{QStringLiteral("строке 3")};
        QTest::newRow("no text") << tasksOnly << QByteArray("\n  \r\n\n")
                                 << QStringList{QStringLiteral("Текстов нет")};
        QTest::newRow("more pages than the limit")
            << with({QStringLiteral("--variants"), QStringLiteral("51"), QStringLiteral("--tasks"),
                     QStringLiteral("1")})
            << kInput
            << QStringList{QStringLiteral("51 страницу"), QStringLiteral("50"),
                           QStringLiteral("--max-pages 51"), QStringLiteral("--variants")};
        // A block for each letter: a page of tasks, pages of answers.
        QTest::newRow("answers past a lower limit")
            << with({QStringLiteral("--tasks"), QStringLiteral("1"), QStringLiteral("--key-length"),
                     QStringLiteral("1"), QStringLiteral("--width"), QStringLiteral("1"),
                     QStringLiteral("--height"), QStringLiteral("1"), QStringLiteral("--max-pages"),
                     QStringLiteral("1"), QStringLiteral("--answers"),
                     QStringLiteral("refused-answers.pdf")})
            << QByteArray("криптограмма читается по столбцам\n")
            << QStringList{QStringLiteral("Ответы заняли бы"), QStringLiteral("--max-pages")};
        QTest::newRow("an option of another command") << with({QStringLiteral("--steps")}) << kInput
                                                      << QStringList{QStringLiteral("--steps")};
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QStringList, said);
        QDir::setCurrent(dir.path());
        const Outcome outcome = run(QStringList{QStringLiteral("exercise")} + arguments, input);
        QCOMPARE(outcome.status, 2);
        const QString error = QString::fromUtf8(outcome.err);
        QCOMPARE(error.count(QLatin1Char('\n')), 1);
        QVERIFY(error.endsWith(QLatin1Char('\n')));
        for (const QString &words : said)
            QVERIFY2(error.contains(words), qPrintable(error));
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("refused*")}).isEmpty());
    }

    // The grid's menu saves the run in sight as a task and its answers, beside each other, and
    // says where they went.
    void theWindowSavesATask() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *menu = form.findChild<PaperMenu *>(QStringLiteral("paperMenu"));
        QVERIFY(menu);
        QVERIFY(!menu->exerciseAction().isEnabled());
        form.findChild<CodeUnitEdit *>(QStringLiteral("Normal_str"))
            ->setText(QStringLiteral("тайна"));
        form.findChild<KeyField *>(QStringLiteral("encode_key"))->setText(QStringLiteral("кот"));
        PauseRecorder recorder(form.player());
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        finishRun(form.player());
        QVERIFY(menu->exerciseAction().isEnabled());
        menu->exerciseAction().trigger();
        auto *dialog = form.findChild<QFileDialog *>();
        QVERIFY(dialog);
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                 QStringLiteral("задание.pdf"));
        dialog->reject();

        QSignalSpy saved(menu, &PaperMenu::finished);
        const QString tasks = dir.filePath(QStringLiteral("окно.pdf"));
        const QString answers = dir.filePath(QStringLiteral("окно-ответы.pdf"));
        QCOMPARE(Paper::answersFile(tasks), answers);
        const std::shared_ptr<const Script> run = form.player().script();
        menu->saveExercise(run, tasks);
        QVERIFY(saved.wait(20000));
        QCOMPARE(saved.first().at(0).toBool(), true);
        const QString told = form.findChild<QLabel *>(QStringLiteral("Narration"))->text();
        QVERIFY2(told.contains(QDir::toNativeSeparators(tasks)), qPrintable(told));
        QVERIFY2(told.contains(QDir::toNativeSeparators(answers)), qPrintable(told));
        const auto given = pdfText(tasks);
        REQUIRE_PDF_TEXT(given);
        QVERIFY(withoutSpaces(given->first).contains(QStringLiteral("«тайна»")));
        QVERIFY(withoutSpaces(given->first).contains(QStringLiteral("«кот»")));
        QVERIFY(!withoutSpaces(given->first).contains(run->result()));
        QVERIFY(withoutSpaces(pdfText(answers)->first).contains(run->result()));
    }

    // The task sheet and its answers are one group: an answer sheet that would replace a file is
    // asked about, as the file dialog asks about the task sheet. No leaves both as they were.
    void theWindowAsksBeforeReplacingTheAnswers_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void theWindowAsksBeforeReplacingTheAnswers() {
        QFETCH(bool, replace);
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *menu = form.findChild<PaperMenu *>(QStringLiteral("paperMenu"));
        form.findChild<CodeUnitEdit *>(QStringLiteral("Normal_str"))
            ->setText(QStringLiteral("тайна"));
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        finishRun(form.player());
        QTemporaryDir place;
        QVERIFY(place.isValid());
        const QString tasks = place.filePath(QStringLiteral("проба.pdf"));
        const QString answers = Paper::answersFile(tasks);
        QFile older(answers);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older");
        older.close();

        QSignalSpy saved(menu, &PaperMenu::finished);
        menu->saveExercise(form.player().script(), tasks);
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = form.findChild<QMessageBox *>()) != nullptr);
        QVERIFY2(box->text().contains(QDir::toNativeSeparators(answers)), qPrintable(box->text()));
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        if (replace)
            QVERIFY(saved.wait(20000));
        QCOMPARE(saved.size(), replace ? 1 : 0);
        QCOMPARE(QFileInfo::exists(tasks), replace);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll() == "older", !replace);
    }
};

QTEST_MAIN(WorksheetTest)
#include "tst_worksheet.moc"
