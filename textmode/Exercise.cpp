#include "Exercise.h"

#include "ExitStatus.h"
#include "Job.h"
#include "Request.h"
#include "Streams.h"
#include "Utf8.h"
#include "Words.h"

#include "files/Files.h"
#include "i18n/Language.h"
#include "paper/Handout.h"
#include "paper/Quiz.h"
#include "paper/Sheets.h"
#include "worksheet/Worksheet.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

using ExitStatus::fail;
using ExitStatus::kBadInput;
using Worksheet::Text;

// The most input read: texts for tasks are short, and there are seldom more than a few hundred.
constexpr qint64 kMaxBytes = qint64(1) << 20;

// The settings the request asks for; nothing, with the reason in `error`, when they make no
// sense. The key and the sides are the job's, checked as the cipher commands check them.
std::optional<Worksheet::Settings> settingsOf(const Request &request, const Job &job,
                                              QString &error) {
    const Given &given = request.options;
    Worksheet::Settings settings;
    settings.kinds = given.tasksOf.value_or(Worksheet::Kinds::Encrypt);
    settings.key = job.key;
    if (!job.key.isEmpty() || given.width)
        settings.width = job.width;
    if (!job.key.isEmpty() || given.height)
        settings.height = job.height;
    settings.keyLength = given.keyLength.value_or(settings.keyLength);
    if (settings.keyLength > 0 && !job.key.isEmpty()) {
        error = Say::tr("Параметры --key и --key-length не задаются вместе: ключ либо дан всем "
                        "заданиям, либо тянется для каждого.");
        return std::nullopt;
    }
    for (const int side : {settings.width, settings.height}) {
        if (side > 0 && settings.keyLength > side) {
            error = Say::tr("Ключ длины %1 длиннее стороны таблицы %2 × %3.")
                        .arg(settings.keyLength)
                        .arg(settings.width > 0 ? settings.width : settings.keyLength)
                        .arg(settings.height > 0 ? settings.height : settings.keyLength);
            return std::nullopt;
        }
    }
    settings.variants = given.variants.value_or(settings.variants);
    settings.tasks = given.tasks.value_or(settings.tasks);
    settings.seed = job.seed.value_or(quint32(QDateTime::currentMSecsSinceEpoch()));
    // A class that reads the sheets in English writes in Latin letters.
    settings.fillers = given.fillers || Language::current() == Language::Choice::Russian
                           ? job.fillers
                           : Fillers::Latin;
    if (!given.pdf) {
        error = Say::tr("Не задан лист заданий: нужен --pdf с именем файла.");
        return std::nullopt;
    }
    if (given.answers && given.answers->isEmpty()) {
        error = Say::tr("Имя файла ответов пусто: после --answers нужно имя файла.");
        return std::nullopt;
    }
    if (given.answers && Files::sameFile(*given.answers, job.pdf)) {
        error = Say::tr("Задания и ответы — один файл «%1»: ответы записались бы поверх заданий.")
                    .arg(job.pdf);
        return std::nullopt;
    }
    return settings;
}

// The texts of the non-empty lines of `bytes`, a line break LF or CR LF, spaces alone making no
// text; nothing, with the reason in `error`, for bytes that are not UTF-8.
std::optional<QVector<Text>> textsOf(const QByteArray &bytes, QString &error) {
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    QVector<Text> texts;
    // The byte order mark an editor may put first is no part of the first text.
    qsizetype at = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    for (int line = 1; at <= bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            end = bytes.size();
        const qsizetype stop = end > at && bytes.at(end - 1) == '\r' ? end - 1 : end;
        for (qsizetype i = at; i < stop;) {
            const int length = Utf8::sequenceIn(data + i, stop - i).length;
            if (length == 0) {
                error = Say::tr("Текст не в UTF-8: в строке %1 байт 0x%2 на смещении %3 (от нуля) "
                                "не начинает правильную последовательность.")
                            .arg(line)
                            .arg(data[i], 2, 16, QLatin1Char('0'))
                            .arg(i);
                return std::nullopt;
            }
            i += length;
        }
        const QString text = QString::fromUtf8(bytes.constData() + at, stop - at);
        if (!QString(text).remove(QLatin1Char(' ')).isEmpty())
            texts.append({text, line});
        at = end + 1;
    }
    return texts;
}

QString tooLongLine(int line) {
    return Say::tr("Текст в строке %1 не уместится на странице задания: сократите его.").arg(line);
}

// Why a sheet of `pages` pages is over the limit, or nothing.
QString overLimit(Paper::Sheet sheet, int pages, int limit) {
    if (pages <= limit)
        return QString();
    const QString counted = Say::counted(pages, QT_TRANSLATE_NOOP("TextMode", "страницу"),
                                         QT_TRANSLATE_NOOP("TextMode", "страницы"),
                                         QT_TRANSLATE_NOOP("TextMode", "страниц"));
    return (sheet == Paper::Sheet::Tasks
                ? Say::tr("Лист заданий занял бы %1, больше предела в %2: чтобы записать его, "
                          "задайте --max-pages %3 или меньше вариантов в --variants.")
                : Say::tr("Ответы заняли бы %1, больше предела в %2: чтобы записать их, задайте "
                          "--max-pages %3 или меньше вариантов в --variants."))
        .arg(counted)
        .arg(limit)
        .arg(pages);
}

} // namespace

namespace Exercise {

int run(const Request &request, const Job &job, QFile &file) {
    QString error;
    const std::optional<Worksheet::Settings> asked = settingsOf(request, job, error);
    if (!asked)
        return fail(error, kBadInput);
    Worksheet::Settings settings = *asked;

    const std::optional<QByteArray> read = Files::readAll(file, kMaxBytes);
    if (!read)
        return fail(Streams::readError(job.file, file), kBadInput);
    const QByteArray &bytes = *read;
    if (bytes.size() > kMaxBytes)
        return fail(Say::tr("Текстов больше %1 МиБ: задания делаются из коротких текстов, по "
                            "строке на текст.")
                        .arg(kMaxBytes >> 20),
                    kBadInput);
    const std::optional<QVector<Text>> texts = textsOf(bytes, error);
    if (!texts)
        return fail(error, kBadInput);
    if (texts->isEmpty())
        return fail(Say::tr("Текстов нет: ни одна строка не дала текста для задания."), kBadInput);
    settings.keyLetters = Worksheet::keyLetters(*texts);
    for (const Text &text : *texts) {
        if (Paper::firstTooLong(Worksheet::everyShape(text, settings)) >= 0)
            return fail(tooLongLine(text.line), kBadInput);
    }

    const QVector<Worksheet::Variant> variants = Worksheet::make(*texts, settings);
    QVector<Worksheet::Task> tasks;
    for (const Worksheet::Variant &variant : variants)
        tasks += variant.tasks;
    if (const qsizetype tooLong = Paper::firstTooLong(tasks); tooLong >= 0)
        return fail(tooLongLine(tasks.at(tooLong).line), kBadInput);
    const int limit = job.maxPages.value_or(Paper::kPageLimit);
    const QString answers = request.options.answers.value_or(QString());
    for (const Paper::Sheet sheet : {Paper::Sheet::Tasks, Paper::Sheet::Answers}) {
        if (sheet == Paper::Sheet::Answers && answers.isEmpty())
            continue;
        const QString over = overLimit(sheet, Paper::sheetPages(variants, sheet), limit);
        if (!over.isEmpty())
            return fail(over, kBadInput);
    }
    // The quiz joins the sheets: all of them are written, or none.
    QVector<Paper::Companion> companions;
    if (const std::optional<QString> &quiz = request.options.moodle)
        companions.append({*quiz, Paper::quizXml(variants, QFileInfo(job.pdf).completeBaseName())});
    error = Paper::writeSheets(variants, job.pdf, answers, {}, companions);
    return error.isEmpty() ? ExitStatus::kDone : fail(error, ExitStatus::kNotWritten);
}

} // namespace Exercise
