#include "Job.h"

#include "Arguments.h"
#include "Words.h"

#include "cipher/Printable.h"
#include "cipher/RunCheck.h"
#include "cipher/Table.h"
#include "i18n/Language.h"

namespace {

constexpr int kSideWithoutKey = 8;

// A side of the table: its option's value, or the key's length, or 8; nothing, with the reason
// in `error`, when the key is longer than any side.
std::optional<int> side(const std::optional<int> &given, const QString &key, QString &error) {
    if (given)
        return given;
    const int value = key.isEmpty() ? kSideWithoutKey : int(key.size());
    // One side alone, the other one as small as a side can be.
    if (RunCheck::table(value, 1, QString()).kind != RunProblem::SideOutOfRange)
        return value;
    error = Say::tr("Ключ «%1» длиннее %2 знаков: таблица не бывает шире и выше.")
                .arg(Printable::visible(key))
                .arg(Table::kMaxSide);
    return std::nullopt;
}

QString keyFlaw(const Arguments::Flaw &flaw) {
    if (flaw.byte < 0)
        return Say::tr("Ключ нельзя прочитать: его кодовая единица %1 (от нуля) — половина "
                       "суррогатной пары без второй половины.")
            .arg(flaw.offset);
    return Say::tr("Ключ не в UTF-8: байт 0x%1 на смещении %2 (от нуля) не начинает "
                   "правильную последовательность.")
        .arg(flaw.byte, 2, 16, QLatin1Char('0'))
        .arg(flaw.offset);
}

// The handout's and the pictures' options into `job`; false, with the reason in `error`, when
// they make no sense.
bool paper(const Given &given, Job &job, QString &error) {
    job.pdf = given.pdf.value_or(QString());
    job.png = given.png.value_or(QString());
    if (given.pdf && job.pdf.isEmpty()) {
        error = Say::tr("Имя PDF-файла пусто: после --pdf нужно имя файла.");
        return false;
    }
    if (given.png && job.png.isEmpty()) {
        error = Say::tr("Имя папки пусто: после --png нужна папка для картинок.");
        return false;
    }
    // The text's file is opened by its bytes; the handout, the pictures and the animation are
    // written under names that are text.
    for (const auto &[option, name] : {std::pair("pdf", job.pdf), std::pair("png", job.png),
                                       std::pair("gif", given.gif.value_or(QString()))}) {
        if (const Arguments::Flaw flaw = Arguments::flawIn(name); flaw.byte >= 0) {
            error = Say::tr("Имя после --%1 не в UTF-8: байт 0x%2 на смещении %3 (от нуля) не "
                            "начинает правильную последовательность, а PDF, картинки и "
                            "анимация записываются только под именами в UTF-8.")
                        .arg(QLatin1String(option))
                        .arg(flaw.byte, 2, 16, QLatin1Char('0'))
                        .arg(flaw.offset);
            return false;
        }
    }
    for (const auto &[option, set] : {std::pair("all-steps", given.allSteps),
                                      std::pair("max-pages", given.maxPages.has_value())}) {
        if (set && job.pdf.isEmpty()) {
            error = Say::tr("Параметр --%1 — о PDF: он действует только вместе с --pdf.")
                        .arg(QLatin1String(option));
            return false;
        }
    }
    job.allSteps = given.allSteps;
    job.maxPages = given.maxPages;
    return true;
}

// The animation's options into `job`; false, with the reason in `error`, when they make no sense.
bool animation(const Given &given, Job &job, QString &error) {
    job.gif = given.gif.value_or(QString());
    if (given.gif && job.gif.isEmpty()) {
        error = Say::tr("Имя GIF-файла пусто: после --gif нужно имя файла.");
        return false;
    }
    for (const auto &[option, set] :
         {std::pair("frame-ms", given.frameMs.has_value()), std::pair("no-text", given.noText),
          std::pair("max-frames", given.maxFrames.has_value())}) {
        if (set && job.gif.isEmpty()) {
            error = Say::tr("Параметр --%1 — об анимации: он действует только вместе с --gif.")
                        .arg(QLatin1String(option));
            return false;
        }
    }
    job.noText = given.noText;
    job.frameMilliseconds = given.frameMs.value_or(0);
    job.maxFrames = given.maxFrames;
    return true;
}

// The cipher's options into `job`; false, with the reason in `error`, when they make no sense.
bool cipher(const Request &request, Job &job, QString &error) {
    job.command = request.verb == Verb::Encrypt ? Command::Encrypt : Command::Decrypt;
    const Given &given = request.options;
    job.key = given.key;
    if (const Arguments::Flaw flaw = Arguments::flawIn(job.key); flaw.offset >= 0) {
        error = keyFlaw(flaw);
        return false;
    }
    const std::optional<int> width = side(given.width, job.key, error);
    if (!width)
        return false;
    const std::optional<int> height = side(given.height, job.key, error);
    if (!height)
        return false;
    job.width = *width;
    job.height = *height;

    const RunProblem problem = RunCheck::table(job.width, job.height, job.key);
    if (problem.kind == RunProblem::KeyLongerThanSide) {
        error = Say::tr("Ключ «%1» длиннее стороны таблицы: в нём %2, а таблица %3 × %4.")
                    .arg(Printable::visible(job.key), Say::characters(job.key.size()))
                    .arg(job.width)
                    .arg(job.height);
        return false;
    }
    if (problem.kind == RunProblem::RepeatedKeyCharacter) {
        error = problem.first == problem.second
                    ? Say::tr("В ключе «%1» символ «%2» стоит дважды: символы ключа не "
                              "повторяются.")
                          .arg(Printable::visible(job.key), Printable::visible(problem.first))
                    : Say::tr("В ключе «%1» у символов «%2» и «%3» общая половина "
                              "суррогатной пары: ключ сравнивается по кодовым единицам "
                              "UTF-16, и они в нём не повторяются.")
                          .arg(Printable::visible(job.key), problem.first, problem.second);
        return false;
    }

    job.seed = given.seed;
    job.fillers = given.fillers.value_or(Fillers::Cyrillic);
    job.steps = given.steps;
    return paper(given, job, error) && animation(given, job, error);
}

// findkey's options into `job`.
void search(const Given &given, Job &job) {
    job.command = Command::Decrypt;
    if (given.textLang)
        job.language = *given.textLang == Language::Choice::Russian
                           ? KeyFinder::LanguageChoice::Russian
                           : KeyFinder::LanguageChoice::English;
    job.keyLength = given.length.value_or(0);
    job.top = given.top.value_or(0);
}

} // namespace

std::optional<Job> Job::check(const Request &request, QString &error) {
    Job job;
    job.verb = request.verb;
    job.file = request.file;
    if (request.verb == Verb::FindKey) {
        search(request.options, job);
        return job;
    }
    return cipher(request, job, error) ? std::optional<Job>(job) : std::nullopt;
}
