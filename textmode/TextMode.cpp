#include "TextMode.h"

#include "Arguments.h"
#include "Blocks.h"
#include "Console.h"
#include "Exercise.h"
#include "ExitStatus.h"
#include "FindKey.h"
#include "Job.h"
#include "PaperOutputs.h"
#include "ParserWords.h"
#include "QtOptions.h"
#include "ResultWriter.h"
#include "StepTeller.h"
#include "Streams.h"
#include "Words.h"

#include "cipher/RunCheck.h"
#include "i18n/Language.h"
#include "look/Product.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstring>
#include <memory>

namespace {

using ExitStatus::kBadInput;
using ExitStatus::kNotWritten;

struct Application {
    // A runtime folder of this run's own, when the session names none (see makeApplication).
    std::unique_ptr<QTemporaryDir> runtime;
    std::unique_ptr<QCoreApplication> app;
};

Application makeApplication(int &argc, char **argv) {
    Application application;
    if (!Options::drawsGrid(argc, argv)) {
        application.app = std::make_unique<QCoreApplication>(argc, argv);
        return application;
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
    application.app = std::make_unique<QGuiApplication>(argc, argv);
    return application;
}

QString textProblem(const RunProblem &problem, Command command) {
    switch (problem.kind) {
    case RunProblem::EmptyText:
        return command == Command::Encrypt ? Say::tr("Текст пуст: шифровать нечего.")
                                           : Say::tr("Текст пуст: расшифровывать нечего.");
    case RunProblem::OnlySpaces:
        return Say::tr("В тексте одни пробелы: шифрование их убирает, и шифровать нечего.");
    default:
        return QString();
    }
}

// A run of a job over its text: a pass over the text for each thing it does.
class Run {
public:
    Run(const Job &job, Streams::Output &output)
        : m_job(job), m_output(output),
          m_reader(job.command, job.width * job.height,
                   job.seed.value_or(quint32(QDateTime::currentMSecsSinceEpoch())), job.fillers) {}

    int exec(QFile &file) {
        QString error;
        QIODevice *source = &file;
        QBuffer whole;
        std::unique_ptr<QTemporaryFile> copy;
        if (m_job.drawsPaper()) {
            // A handout is short: the text is held whole for it.
            std::optional<QByteArray> bytes = Streams::readAll(file);
            if (!bytes)
                return fail(Streams::readError(m_job.file, file), kBadInput);
            whole.setData(*bytes);
            whole.open(QIODevice::ReadOnly);
            source = &whole;
        } else if (m_job.steps && file.isSequential()) {
            // The steps name the number of blocks from the first one on.
            copy = Streams::spool(file, m_job.file, error);
            if (!copy)
                return fail(error, kBadInput);
            source = copy.get();
        }

        // A text that can be read again is checked whole before anything is written.
        const qint64 start = source->pos();
        if (!source->isSequential()) {
            if (const int status = pass(*source, nullptr, nullptr))
                return status;
            m_checked = true;
            source->seek(start);
            // Only a text with pairs can give a result with half of one.
            if (m_reader.pairs() > 0) {
                ResultWriter check(m_job.command, m_job.width, m_job.height, m_job.key, nullptr);
                if (const int status = pass(*source, &check, &check))
                    return status;
                source->seek(start);
            }
        }
        if (m_job.drawsPaper()) {
            if (const int status = m_paper.draw(whole.data(), m_reader.seed()))
                return status;
        }
        if (m_job.steps) {
            StepTeller teller(m_job.command, m_job.width, m_job.height, m_job.key,
                              m_reader.blocks(), m_output);
            if (const int status = pass(*source, &teller, nullptr))
                return status;
            source->seek(start);
        }
        ResultWriter writer(m_job.command, m_job.width, m_job.height, m_job.key, &m_output);
        if (const int status = pass(*source, &writer, &writer))
            return status;
        if (!m_output.finish())
            return fail(m_output.error(), kNotWritten);
        return m_paper.keep();
    }

private:
    // One pass over the text, which only counts without a visitor: 0, or the status of what
    // stopped it, told on standard error.
    int pass(QIODevice &source, BlockVisitor *visitor, ResultWriter *writer) {
        QString message;
        switch (visitor ? m_reader.read(source, *visitor, m_checked) : m_reader.count(source)) {
        case BlockReader::Stop::InvalidByte:
            message = m_reader.invalidByteError();
            break;
        case BlockReader::Stop::ReadFailed: {
            const auto *file = qobject_cast<QFileDevice *>(&source);
            message = file ? Streams::readError(m_job.file, *file)
                           : Say::tr("Не удаётся прочитать текст.");
            break;
        }
        case BlockReader::Stop::Visitor:
        case BlockReader::Stop::End:
            if (m_output.failed())
                return fail(m_output.error(), kNotWritten);
            message = textProblem(
                RunCheck::text(m_job.command, m_reader.length(), m_reader.spaces()), m_job.command);
            if (message.isEmpty() && writer && !writer->finish())
                message = writer->loneHalfError();
            break;
        }
        if (message.isEmpty())
            return 0;
        if (m_output.written() > 0)
            message += Say::tr(" Вывод прерван: записанное до этого — лишь начало "
                               "результата.");
        return fail(message, kBadInput);
    }

    // Tells `message` on standard error, with a word on the handout and the pictures that are
    // taken back for it, and gives `status`.
    int fail(const QString &message, int status) {
        return ExitStatus::fail(message + m_paper.takeBack(), status);
    }

    const Job &m_job;
    Streams::Output &m_output;
    BlockReader m_reader;
    PaperOutputs m_paper{m_job};
    bool m_checked = false; // whether the text has been counted to its end
};

// Speaks the language that --lang asks for among `arguments`, else the window's; gives it.
Language::Choice speakAsAsked(const QStringList &arguments) {
    const Language::Choice language = Language::choose(Arguments::valueOf(arguments, "lang"));
    Language::install(language);
    return language;
}

int work(const Request &request, const Streams::Closed &closed) {
    Streams::Output output(closed.output);
    switch (request.kind) {
    case Request::Kind::Help:
        output.write(request.help.toUtf8());
        break;
    case Request::Kind::Version:
        output.write(
            QStringLiteral("%1 %2\n")
                .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                .toUtf8());
        break;
    case Request::Kind::Invalid:
        return ExitStatus::fail(request.error, kBadInput);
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
        return Run(*job, output).exec(*file);
    }
    }
    return output.finish() ? 0 : ExitStatus::fail(output.error(), kNotWritten);
}

} // namespace

namespace TextMode {

bool wanted(int argc, char **argv) {
    for (int i = 1; i < argc;) {
        const int taken = QtOptions::at(argc, argv, i);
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
    const QCoreApplication application(argc, argv);
    Language::install(Language::choose());
    Streams::complain(
        Say::tr("Окну нужен экран, а его нет: не заданы ни DISPLAY, ни WAYLAND_DISPLAY. "
                "Текстовому режиму экран не нужен, о нём — tarvelin --help."));
    return true;
#endif
}

int run(int argc, char **argv) {
    Console::useUtf8();
    const Streams::Closed closed = Streams::prepare();
    const std::vector<char *> given(argv, argv + argc);
    const QStringList all = Arguments::of(argc, argv);
    const Application application = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(Product::name());
    QCoreApplication::setApplicationVersion(Product::version());
    const QStringList arguments = Arguments::left(all, given, argc, argv);
    speakAsAsked(arguments);
    // Qt's words in the help and its messages, in the program's own wording.
    ParserWords words;
    QCoreApplication::installTranslator(&words);
    return work(Request::parse(arguments), closed);
}

int refuseInWindowProgram(int argc, char **argv) {
    const QCoreApplication application(argc, argv);
    speakAsAsked(Arguments::of(argc, argv));
    Console::tellFromWindowProgram(
        Say::tr("Текстовый режим работает в консольной программе: наберите «tarvelin» (это "
                "tarvelin.com), а не «tarvelin.exe»."));
    return kBadInput;
}

} // namespace TextMode
