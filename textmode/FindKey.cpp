#include "FindKey.h"

#include "Blocks.h"
#include "ExitStatus.h"
#include "Job.h"
#include "ResultWriter.h"
#include "Streams.h"
#include "Words.h"

#include "cryptanalysis/Letters.h"
#include "files/Files.h"

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

using ExitStatus::fail;
using ExitStatus::kBadInput;

// The longest cryptogram searched, in bytes: a search of a second or so, its candidates' texts
// held in a few hundred MiB at most.
constexpr qint64 kMaxBytes = qint64(4) << 20;

// A candidate as --top lists it: score, width, height, language and key (empty for a table
// without one), separated by tabs.
QByteArray listed(const KeyFinder::Candidate &candidate) {
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
        .arg(QString::number(candidate.score, 'f', 3))
        .arg(candidate.width)
        .arg(candidate.height)
        .arg(candidate.language == TextLanguage::Russian ? QLatin1String("ru")
                                                         : QLatin1String("en"),
             candidate.key)
        .toUtf8();
}

// The cryptogram in `buffer` decrypted with the candidate's key and table, as decrypt writes
// it, into `output`; with no output it is only checked. Why UTF-8 cannot carry the decryption,
// or nothing.
QString decryption(QBuffer &buffer, const KeyFinder::Candidate &candidate,
                   Streams::Output *output) {
    buffer.seek(0);
    BlockReader reader(Command::Decrypt, candidate.width * candidate.height, 0);
    ResultWriter writer(Command::Decrypt, candidate.width, candidate.height, candidate.key, output);
    reader.read(buffer, writer);
    return writer.finish() ? QString() : writer.loneHalfError();
}

QString noneStandsOut(const QString &cryptogram, KeyFinder::LanguageChoice language) {
    const bool russian = language != KeyFinder::LanguageChoice::English &&
                         Letters::anyIn(TextLanguage::Russian, cryptogram);
    const bool english = language != KeyFinder::LanguageChoice::Russian &&
                         Letters::anyIn(TextLanguage::English, cryptogram);
    if (!russian && !english)
        return Say::tr("В криптограмме нет букв языка, на котором читаются кандидаты, а ключ "
                       "узнаётся только по ним: ни один кандидат не выделяется.");
    QString message = Say::tr("Ни один кандидат не выделяется: лучший читается плохо или "
                              "другие читаются почти так же, и он может быть неверен.");
    if (cryptogram.endsWith(QLatin1Char('\n')))
        message += Say::tr(" Криптограмма кончается переводом строки, а у вывода encrypt "
                           "его нет: если он лишний, уберите его.");
    return message;
}

} // namespace

namespace FindKey {

int run(const Job &job, QFile &file, Streams::Output &output) {
    // The search reads the cryptogram whole.
    std::optional<QByteArray> bytes = Files::readAll(file, kMaxBytes);
    if (!bytes)
        return fail(Streams::readError(job.file, file), kBadInput);
    if (bytes->size() > kMaxBytes)
        return fail(Say::tr("Криптограмма больше %1 МиБ: ключ ищется в криптограммах не "
                            "длиннее.")
                        .arg(kMaxBytes >> 20),
                    kBadInput);
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    BlockReader counter(Command::Decrypt, 1, 0);
    if (counter.count(buffer) == BlockReader::Stop::InvalidByte)
        return fail(counter.invalidByteError(), kBadInput);
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString cryptogram = decode(*bytes);

    KeyFinder::Options options;
    options.language = job.language;
    options.keyLength = job.keyLength;
    // The verdict weighs the same candidates whether a few are listed or none.
    options.keep = std::max(options.keep, job.top);
    switch (KeyFinder::check(cryptogram, options)) {
    case KeyFinder::Problem::EmptyCryptogram:
        return fail(Say::tr("Криптограмма пуста: искать ключ не в чем."), kBadInput);
    case KeyFinder::Problem::KeyLengthDoesNotFit:
        return fail(Say::tr("Ключ длины %1 не подходит: в криптограмме %2, а это не целое "
                            "число блоков %1 × %1.")
                        .arg(job.keyLength)
                        .arg(Say::characters(cryptogram.size())),
                    kBadInput);
    default: // the options' own problems, which the job has ruled out
        break;
    }
    const KeyFinder::Result result = KeyFinder::find(cryptogram, options);
    const KeyFinder::Candidate &best = result.candidates.first();

    if (job.top > 0) {
        for (const KeyFinder::Candidate &candidate : result.candidates.mid(0, job.top))
            output.write(listed(candidate));
    } else {
        // Only a pair can be split, and a refusal writes nothing.
        if (counter.pairs() > 0) {
            if (const QString error = decryption(buffer, best, nullptr); !error.isEmpty())
                return fail(error, kBadInput);
        }
        output.write(best.key.toUtf8() + '\n');
        // UTF-8 carries it: only a failed write stops it, and that is told below.
        decryption(buffer, best, &output);
    }
    if (!output.finish())
        return fail(output.error(), ExitStatus::kNotWritten);

    if (job.top == 0 && best.key.isEmpty())
        Streams::complain(Say::tr("Ключа нет: таблица %1 × %2 (ширина × высота).")
                              .arg(best.width)
                              .arg(best.height));
    if (job.top > result.candidates.size())
        Streams::complain(Say::tr("Кандидатов с разными расшифровками меньше %1 запрошенных: их "
                                  "%2, и перечислены все.")
                              .arg(job.top)
                              .arg(result.candidates.size()));
    if (result.verdict == KeyFinder::Verdict::NoneStandsOut)
        return fail(noneStandsOut(cryptogram, job.language), ExitStatus::kNoneStandsOut);
    return ExitStatus::kDone;
}

} // namespace FindKey
