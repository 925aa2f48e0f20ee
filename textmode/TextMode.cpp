#include "TextMode.h"

#include "ParserWords.h"
#include "Request.h"
#include "Streams.h"
#include "Utf8.h"

#include "BuildInfo.h"
#include "cipher/Narration.h"
#include "cipher/Padding.h"
#include "cipher/Printable.h"
#include "cipher/Script.h"
#include "paper/Handout.h"
#include "paper/StepPictures.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

constexpr int kBadInput = 2;
constexpr int kNotWritten = 1;

// The handout and the pictures draw text, and so need a display platform for the faces: the
// headless one, which shows nothing.
bool drawsGrid(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            return false;
        for (const char *option : {"--pdf", "--png"}) {
            if (argument == option || argument.startsWith(QByteArray(option) + '='))
                return true;
        }
    }
    return false;
}

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv) {
    if (!drawsGrid(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // The headless platform reads its faces from one folder, which is Qt's own unless named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", QDir(qEnvironmentVariable("WINDIR")).filePath("Fonts").toUtf8());
#endif
    return std::make_unique<QGuiApplication>(argc, argv);
}

QByteArray stepLines(const Script &script) {
    QString lines;
    for (int block = 0; block < script.blockCount(); ++block) {
        for (const Step &step : script.steps(block))
            lines += Printable::visible(Narration::describe(script, step)) + QLatin1Char('\n');
    }
    return lines.toUtf8();
}

int work(const Request &request) {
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
    const std::optional<QByteArray> bytes = Streams::read(request.file, error);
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
    const bool encrypt = request.command == Command::Encrypt;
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

    Padding padding(request.seed.value_or(quint32(QDateTime::currentMSecsSinceEpoch())));
    const auto shared = std::make_shared<const Script>(request.command, text, request.width,
                                                       request.height, request.key, padding);
    const Script &script = *shared;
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

    if (request.steps)
        Streams::writeOut(stepLines(script));
    if (!request.pdf.isEmpty())
        error = Paper::writeHandout(shared, Paper::Detail::Summary, request.pdf);
    if (error.isEmpty() && !request.png.isEmpty())
        error = Paper::writeStepPictures(shared, request.png);
    if (!error.isEmpty()) {
        Streams::complain(error);
        return kNotWritten;
    }
    Streams::writeOut(result.toUtf8());
    return 0;
}

} // namespace

namespace TextMode {

bool wanted(int argc, char **argv) {
    if (argc < 2)
        return false;
    if (!QByteArray(argv[1]).startsWith('-'))
        return true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const QByteArray name = argument.left(argument.indexOf('='));
        for (const char *own :
             {"encrypt", "decrypt", "-h", "-?", "--help", "--help-all", "-v", "--version", "--key",
              "--width", "--height", "--seed", "--steps", "--pdf", "--png"}) {
            if (argument == own || name == own)
                return true;
        }
    }
    return false;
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
    return work(Request::parse(QCoreApplication::arguments()));
}

} // namespace TextMode
