#include "CipherRun.h"

#include "Blocks.h"
#include "ExitStatus.h"
#include "Job.h"
#include "PaperOutputs.h"
#include "ResultWriter.h"
#include "StepTeller.h"
#include "Streams.h"
#include "Words.h"

#include "cipher/RunCheck.h"
#include "files/Files.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTemporaryFile>

#include <memory>

namespace {

using ExitStatus::kBadInput;
using ExitStatus::kNotWritten;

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
            // A handout is short: the text is held whole for it, and so is the result, which
            // stands or falls with the paper.
            m_output.hold();
            std::optional<QByteArray> bytes = Files::readAll(file, -1);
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
        return m_paper.keep(m_output);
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

} // namespace

namespace CipherRun {

int run(const Job &job, QFile &file, Streams::Output &output) {
    return Run(job, output).exec(file);
}

} // namespace CipherRun
