#include "TextMode.h"

#include "Arguments.h"
#include "Job.h"
#include "ParserWords.h"
#include "Streams.h"
#include "Utf8.h"

#include "BuildInfo.h"
#include "app/DarkStyle.h"
#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/Printable.h"
#include "cipher/Script.h"
#include "paper/Handout.h"
#include "paper/StepPictures.h"
#include "window/Faces.h"
#include "window/MarkDelegate.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>

#include <cstring>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

constexpr int kBadInput = 2;
constexpr int kNotWritten = 1;

// Qt's own options for the window: each as it takes a value, in the next argument or after "=".
struct QtOption {
    const char *name;
    bool nextValue;
    bool joinedValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"display", true, false},
    {"geometry", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", false, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    {"nograb", false, false},
    {"dograb", false, false},
    {"sync", false, false},
};

// How many arguments from argv[i] make one of Qt's options, with one dash or two: 0 for none.
int qtOptionAt(int argc, char **argv, int i) {
    QByteArray argument(argv[i]);
    if (!argument.startsWith('-'))
        return 0;
    argument.remove(0, argument.startsWith("--") ? 2 : 1);
    const qsizetype equals = argument.indexOf('=');
    for (const QtOption &option : kQtOptions) {
        if (equals < 0 && argument == option.name)
            return option.nextValue ? std::min(2, argc - i) : 1;
        if (equals >= 0 && option.joinedValue && argument.left(equals) == option.name)
            return 1;
    }
    return 0;
}

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv) {
    if (!Options::drawsGrid(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    // The handout and the pictures draw the window's grid, and so need a display platform: the
    // headless one, which shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // The headless platform reads its faces from one folder, which is Qt's own unless named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", QDir(qEnvironmentVariable("WINDIR")).filePath("Fonts").toUtf8());
#endif
    auto app = std::make_unique<QApplication>(argc, argv);
    applyDarkStyle(*app);
    return app;
}

// The grid as the window dresses it.
GridLook windowsGrid() {
    return {Faces::font(QStringLiteral("Arial"), 19),
            [](QObject *parent) { return new MarkDelegate(parent); }};
}

QByteArray stepLines(const Script &script) {
    QString lines;
    for (int block = 0; block < script.blockCount(); ++block) {
        for (const Step &step : script.steps(block))
            lines += Printable::visible(Narration::describe(script, step)) + QLatin1Char('\n');
    }
    return lines.toUtf8();
}

int work(const Job &job) {
    QString error;
    const std::optional<QByteArray> bytes = Streams::read(job.file, error);
    if (!bytes) {
        Streams::complain(error);
        return kBadInput;
    }
    if (const qsizetype offset = Utf8::firstInvalidByte(*bytes); offset >= 0) {
        Streams::complain(
            QStringLiteral("Текст не в UTF-8: байт 0x%1 на смещении %2 (от нуля) не начинает "
                           "правильную последовательность.")
                .arg(uchar(bytes->at(offset)), 2, 16, QLatin1Char('0'))
                .arg(offset));
        return kBadInput;
    }
    const QString text = QString::fromUtf8(*bytes);
    const bool encrypt = job.command == Command::Encrypt;
    if (text.isEmpty()) {
        Streams::complain(encrypt ? QStringLiteral("Текст пуст: шифровать нечего.")
                                  : QStringLiteral("Текст пуст: расшифровывать нечего."));
        return kBadInput;
    }
    if (encrypt && QString(text).remove(QLatin1Char(' ')).isEmpty()) {
        Streams::complain(
            QStringLiteral("В тексте одни пробелы: шифрование их убирает, и шифровать нечего."));
        return kBadInput;
    }

    Padding padding(job.seed.value_or(quint32(QDateTime::currentMSecsSinceEpoch())));
    const Script script(job.command, text, job.width, job.height, job.key, padding);
    const QString result = script.result();
    if (const qsizetype unit = Utf8::firstLoneSurrogate(result); unit >= 0) {
        Streams::complain(
            QStringLiteral("Результат нельзя записать в UTF-8: его кодовая единица %1 (от нуля) — "
                           "половина суррогатной пары без второй половины. Шифр переставляет "
                           "кодовые единицы UTF-16 и разделяет пары символов вне основной "
                           "плоскости Юникода, например эмодзи.")
                .arg(unit));
        return kBadInput;
    }

    if (job.steps)
        Streams::writeOut(stepLines(script));
    if (!job.pdf.isEmpty())
        error = Paper::writeHandout(script, windowsGrid(),
                                    Faces::font(QStringLiteral("Tahoma"), 11), job.pdf);
    if (error.isEmpty() && !job.png.isEmpty())
        error = Paper::writeStepPictures(script, windowsGrid(), job.png);
    if (!error.isEmpty()) {
        Streams::complain(error);
        return kNotWritten;
    }
    Streams::writeOut(result.toUtf8());
    return 0;
}

int answer(const Request &request) {
    switch (request.kind) {
    case Request::Kind::Help:
        Streams::writeOut(request.help.toUtf8());
        return 0;
    case Request::Kind::Version:
        Streams::writeOut(
            QStringLiteral("%1 %2\n")
                .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                .toUtf8());
        return 0;
    case Request::Kind::Invalid:
        Streams::complain(request.error);
        return kBadInput;
    case Request::Kind::Run:
        break;
    }
    QString error;
    const std::optional<Job> job = Job::check(request, error);
    if (!job) {
        Streams::complain(error);
        return kBadInput;
    }
    return work(*job);
}

} // namespace

namespace TextMode {

bool wanted(int argc, char **argv) {
    for (int i = 1; i < argc;) {
        const int taken = qtOptionAt(argc, argv, i);
        if (taken == 0)
            return true;
        i += taken;
    }
    return false;
}

bool noDisplay(int argc, char **argv) {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#else
    for (const char *named : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(named))
            return false;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false;
    }
    Streams::complain(QStringLiteral(
        "Окну нужен экран, а его нет: не заданы ни DISPLAY, ни WAYLAND_DISPLAY. Текстовому "
        "режиму экран не нужен, о нём — tarvelin --help."));
    return true;
#endif
}

int run(int argc, char **argv) {
#ifdef Q_OS_WIN
    SetConsoleOutputCP(CP_UTF8);
#endif
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Тарвелин"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVELIN_VERSION));
    ParserWords words;
    QCoreApplication::installTranslator(&words);
    return answer(Request::parse(Arguments::of(argc, argv)));
}

} // namespace TextMode
