#include "TextMode.h"

#include "CipherRun.h"
#include "Console.h"
#include "Exercise.h"
#include "ExitStatus.h"
#include "FindKey.h"
#include "Job.h"
#include "ParserWords.h"
#include "Request.h"
#include "Streams.h"

#include "i18n/Language.h"
#include "look/Product.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

using ExitStatus::kBadInput;
using ExitStatus::kNotWritten;

struct Application {
    // The application's argv: the program's name alone, the command line being read already.
    int argc = 1;
    char *argv[2] = {nullptr, nullptr};
    // A runtime folder of this run's own, when the session names none (see makeApplication).
    std::unique_ptr<QTemporaryDir> runtime;
    std::unique_ptr<QCoreApplication> app;
};

void makeApplication(Application &application, bool draws) {
    if (!draws) {
        application.app = std::make_unique<QCoreApplication>(application.argc, application.argv);
        return;
    }
    // The handout and the pictures draw text, and so need a display platform for the faces: the
    // headless one, which shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_WIN
    // The headless platform reads its faces from one folder, which is Qt's own unless named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", QDir(qEnvironmentVariable("WINDIR")).filePath("Fonts").toUtf8());
#elif !defined(Q_OS_DARWIN)
    // A display platform looks into the session's runtime folder; outside a login session there
    // is none, and Qt would warn in English and make one in /tmp that outlives the run.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        application.runtime = std::make_unique<QTemporaryDir>();
        if (application.runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(application.runtime->path()));
    }
#endif
    application.app = std::make_unique<QGuiApplication>(application.argc, application.argv);
}

int work(const Request &request, const Streams::Closed &closed) {
    Streams::Output output(closed.output);
    switch (request.kind) {
    case Request::Kind::Help:
        output.write(request.help().toUtf8());
        break;
    case Request::Kind::Version:
        output.write(
            QStringLiteral("%1 %2\n")
                .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                .toUtf8());
        break;
    case Request::Kind::Window:
    case Request::Kind::Invalid:
        return ExitStatus::fail(request.error(), kBadInput);
    case Request::Kind::Run: {
        QString error;
        const std::optional<Job> job = Job::check(request, error);
        if (!job)
            return ExitStatus::fail(error, kBadInput);
        const std::unique_ptr<QFile> file = Streams::open(job->file, closed, error);
        if (!file)
            return ExitStatus::fail(error, kBadInput);
        if (job->verb == Verb::FindKey)
            return FindKey::run(*job, *file, output);
        if (job->verb == Verb::Exercise)
            return Exercise::run(request, *job, *file);
        return CipherRun::run(*job, *file, output);
    }
    }
    return output.finish() ? 0 : ExitStatus::fail(output.error(), kNotWritten);
}

} // namespace

namespace TextMode {

int run(const Request &request, char *program) {
    Console::useUtf8();
    const Streams::Closed closed = Streams::prepare();
    Application application;
    application.argv[0] = program;
    makeApplication(application, request.kind == Request::Kind::Run && request.draws());
    QCoreApplication::setApplicationName(Product::name());
    QCoreApplication::setApplicationVersion(Product::version());
    Language::install(request.options.lang.value_or(Language::choose()));
    // Qt's words in the help and its messages, in the program's own wording.
    ParserWords words;
    QCoreApplication::installTranslator(&words);
    return work(request, closed);
}

} // namespace TextMode
