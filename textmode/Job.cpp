#include "Job.h"

#include "Arguments.h"
#include "Russian.h"

#include "cipher/RunCheck.h"
#include "cipher/Table.h"

namespace {

constexpr int kSideWithoutKey = 8;

QString keyLength(qsizetype length) {
    return QStringLiteral("%1 %2").arg(length).arg(
        QString::fromUtf8(Russian::agreeing(length, "знак", "знака", "знаков")));
}

// A side of the table: its option's value, or the key's length, or 8; nothing, with the reason
// in `error`, when that is no side.
std::optional<int> side(const Request &request, const char *option, const QString &name,
                        const QString &key, QString &error) {
    const bool given = request.has(option);
    bool number = true;
    const int value = given ? request.value(option).toInt(&number)
                            : (key.isEmpty() ? kSideWithoutKey : int(key.size()));
    // One side alone, the other one as small as a side can be.
    if (number && RunCheck::table(value, 1, QString()).kind != RunProblem::SideOutOfRange)
        return value;
    if (given)
        error = QStringLiteral("%1 таблицы должна быть целым числом от 1 до %2, а не «%3».")
                    .arg(name)
                    .arg(Table::kMaxSide)
                    .arg(request.value(option));
    else
        error = QStringLiteral("Ключ «%1» длиннее %2 знаков: таблица не бывает шире и выше.")
                    .arg(key)
                    .arg(Table::kMaxSide);
    return std::nullopt;
}

QString keyFlaw(const Arguments::Flaw &flaw) {
    if (flaw.byte < 0)
        return QStringLiteral("Ключ нельзя прочитать: его кодовая единица %1 (от нуля) — половина "
                              "суррогатной пары без второй половины.")
            .arg(flaw.offset);
    return QStringLiteral("Ключ не в UTF-8: байт 0x%1 на смещении %2 (от нуля) не начинает "
                          "правильную последовательность.")
        .arg(flaw.byte, 2, 16, QLatin1Char('0'))
        .arg(flaw.offset);
}

// The handout's and the pictures' options into `job`; false, with the reason in `error`, when
// they make no sense.
bool paper(const Request &request, Job &job, QString &error) {
    job.pdf = request.value("pdf");
    job.png = request.value("png");
    if (request.has("pdf") && job.pdf.isEmpty()) {
        error = QStringLiteral("Имя PDF-файла пусто: после --pdf нужно имя файла.");
        return false;
    }
    if (request.has("png") && job.png.isEmpty()) {
        error = QStringLiteral("Имя папки пусто: после --png нужна папка для картинок.");
        return false;
    }
    for (const char *option : {"all-steps", "max-pages"}) {
        if (request.has(option) && job.pdf.isEmpty()) {
            error = QStringLiteral("Параметр --%1 — о PDF: он действует только вместе с --pdf.")
                        .arg(QLatin1String(option));
            return false;
        }
    }
    job.allSteps = request.has("all-steps");
    if (request.has("max-pages")) {
        bool number = false;
        job.maxPages = request.value("max-pages").toInt(&number);
        if (!number || *job.maxPages < 1) {
            error = QStringLiteral("Число страниц должно быть целым числом не меньше 1, а не «%1».")
                        .arg(request.value("max-pages"));
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<Job> Job::check(const Request &request, QString &error) {
    Job job;
    job.command = request.verb == Verb::Encrypt ? Command::Encrypt : Command::Decrypt;
    job.key = request.value("key");
    if (const Arguments::Flaw flaw = Arguments::flawIn(job.key); flaw.offset >= 0) {
        error = keyFlaw(flaw);
        return std::nullopt;
    }
    const std::optional<int> width =
        side(request, "width", QStringLiteral("Ширина"), job.key, error);
    if (!width)
        return std::nullopt;
    const std::optional<int> height =
        side(request, "height", QStringLiteral("Высота"), job.key, error);
    if (!height)
        return std::nullopt;
    job.width = *width;
    job.height = *height;

    const RunProblem problem = RunCheck::table(job.width, job.height, job.key);
    if (problem.kind == RunProblem::KeyLongerThanSide) {
        error = QStringLiteral("Ключ «%1» длиннее стороны таблицы: в нём %2, а таблица %3 × %4.")
                    .arg(job.key, keyLength(job.key.size()))
                    .arg(job.width)
                    .arg(job.height);
        return std::nullopt;
    }
    if (problem.kind == RunProblem::RepeatedKeyCharacter) {
        error = problem.first == problem.second
                    ? QStringLiteral("В ключе «%1» символ «%2» стоит дважды: символы ключа не "
                                     "повторяются.")
                          .arg(job.key, problem.first)
                    : QStringLiteral("В ключе «%1» у символов «%2» и «%3» общая половина "
                                     "суррогатной пары: ключ сравнивается по кодовым единицам "
                                     "UTF-16, и они в нём не повторяются.")
                          .arg(job.key, problem.first, problem.second);
        return std::nullopt;
    }

    if (request.has("seed")) {
        bool number = false;
        job.seed = request.value("seed").toUInt(&number);
        if (!number) {
            error = QStringLiteral("Зерно должно быть целым числом от 0 до 4294967295, а не «%1».")
                        .arg(request.value("seed"));
            return std::nullopt;
        }
    }
    job.steps = request.has("steps");
    if (!paper(request, job, error))
        return std::nullopt;
    job.file = request.file;
    return job;
}
