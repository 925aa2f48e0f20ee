#include "Job.h"

#include "Arguments.h"
#include "Words.h"

#include "cipher/Printable.h"
#include "cipher/RunCheck.h"
#include "cipher/Table.h"
#include "i18n/Language.h"
#include "paper/Animation.h"

#include <limits>

namespace {

constexpr int kSideWithoutKey = 8;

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
        error = Say::tr("%1 таблицы должна быть целым числом от 1 до %2, а не «%3».")
                    .arg(name)
                    .arg(Table::kMaxSide)
                    .arg(request.value(option));
    else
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

// Whether `text` is a whole number from `low` to `high`, put into `value`.
bool inRange(const QString &text, int low, int high, int &value) {
    bool whole = false;
    const int read = text.toInt(&whole);
    if (!whole || read < low || read > high)
        return false;
    value = read;
    return true;
}

// The handout's and the pictures' options into `job`; false, with the reason in `error`, when
// they make no sense.
bool paper(const Request &request, Job &job, QString &error) {
    job.pdf = request.value("pdf");
    job.png = request.value("png");
    if (request.has("pdf") && job.pdf.isEmpty()) {
        error = Say::tr("Имя PDF-файла пусто: после --pdf нужно имя файла.");
        return false;
    }
    if (request.has("png") && job.png.isEmpty()) {
        error = Say::tr("Имя папки пусто: после --png нужна папка для картинок.");
        return false;
    }
    // The text's file is opened by its bytes; the handout, the pictures and the animation are
    // written under names that are text.
    for (const auto &[option, name] : {std::pair("pdf", job.pdf), std::pair("png", job.png),
                                       std::pair("gif", request.value("gif"))}) {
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
    for (const char *option : {"all-steps", "max-pages"}) {
        if (request.has(option) && job.pdf.isEmpty()) {
            error = Say::tr("Параметр --%1 — о PDF: он действует только вместе с --pdf.")
                        .arg(QLatin1String(option));
            return false;
        }
    }
    job.allSteps = request.has("all-steps");
    if (request.has("max-pages")) {
        int pages = 0;
        if (!inRange(request.value("max-pages"), 1, std::numeric_limits<int>::max(), pages)) {
            error = Say::tr("Число страниц должно быть целым числом не меньше 1, а не «%1».")
                        .arg(request.value("max-pages"));
            return false;
        }
        job.maxPages = pages;
    }
    return true;
}

// The animation's options into `job`; false, with the reason in `error`, when they make no sense.
bool animation(const Request &request, Job &job, QString &error) {
    job.gif = request.value("gif");
    if (request.has("gif") && job.gif.isEmpty()) {
        error = Say::tr("Имя GIF-файла пусто: после --gif нужно имя файла.");
        return false;
    }
    for (const char *option : {"frame-ms", "no-text", "max-frames"}) {
        if (request.has(option) && job.gif.isEmpty()) {
            error = Say::tr("Параметр --%1 — об анимации: он действует только вместе с --gif.")
                        .arg(QLatin1String(option));
            return false;
        }
    }
    job.noText = request.has("no-text");
    if (request.has("frame-ms") && !inRange(request.value("frame-ms"), Paper::kShortestFrame,
                                            Paper::kLongestFrame, job.frameMilliseconds)) {
        error = Say::tr("Кадр держится целое число миллисекунд от %1 до %2, а не «%3».")
                    .arg(Paper::kShortestFrame)
                    .arg(Paper::kLongestFrame)
                    .arg(request.value("frame-ms"));
        return false;
    }
    if (request.has("max-frames")) {
        int frames = 0;
        if (!inRange(request.value("max-frames"), 1, std::numeric_limits<int>::max(), frames)) {
            error = Say::tr("Число кадров должно быть целым числом не меньше 1, а не «%1».")
                        .arg(request.value("max-frames"));
            return false;
        }
        job.maxFrames = frames;
    }
    return true;
}

// The cipher's options into `job`; false, with the reason in `error`, when they make no sense.
bool cipher(const Request &request, Job &job, QString &error) {
    job.command = request.verb == Verb::Encrypt ? Command::Encrypt : Command::Decrypt;
    job.key = request.value("key");
    if (const Arguments::Flaw flaw = Arguments::flawIn(job.key); flaw.offset >= 0) {
        error = keyFlaw(flaw);
        return false;
    }
    const std::optional<int> width = side(request, "width", Say::tr("Ширина"), job.key, error);
    if (!width)
        return false;
    const std::optional<int> height = side(request, "height", Say::tr("Высота"), job.key, error);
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

    if (request.has("seed")) {
        bool number = false;
        job.seed = request.value("seed").toUInt(&number);
        if (!number) {
            error = Say::tr("Зерно должно быть целым числом от 0 до 4294967295, а не «%1».")
                        .arg(request.value("seed"));
            return false;
        }
    }
    job.steps = request.has("steps");
    return paper(request, job, error) && animation(request, job, error);
}

// findkey's options into `job`; false, with the reason in `error`, when they make no sense.
bool search(const Request &request, Job &job, QString &error) {
    job.command = Command::Decrypt;
    if (request.has("text-lang")) {
        const QString language = request.value("text-lang");
        if (language == QLatin1String("ru")) {
            job.language = KeyFinder::LanguageChoice::Russian;
        } else if (language == QLatin1String("en")) {
            job.language = KeyFinder::LanguageChoice::English;
        } else {
            error = Say::tr("Язык текста задаётся как ru или en, а не «%1».").arg(language);
            return false;
        }
    }
    if (request.has("length") &&
        !inRange(request.value("length"), 1, Table::kMaxSide, job.keyLength)) {
        error = Say::tr("Длина ключа должна быть целым числом от 1 до %1, а не «%2».")
                    .arg(Table::kMaxSide)
                    .arg(request.value("length"));
        return false;
    }
    if (request.has("top") && !inRange(request.value("top"), 1, KeyFinder::kMaxKeep, job.top)) {
        error = Say::tr("Число кандидатов должно быть целым числом от 1 до %1, а не «%2».")
                    .arg(KeyFinder::kMaxKeep)
                    .arg(request.value("top"));
        return false;
    }
    return true;
}

} // namespace

std::optional<Job> Job::check(const Request &request, QString &error) {
    Job job;
    job.verb = request.verb;
    job.file = request.file;
    if (request.has("lang") && !Language::named(request.value("lang"))) {
        error =
            Say::tr("Язык сообщений задаётся как ru или en, а не «%1».").arg(request.value("lang"));
        return std::nullopt;
    }
    const bool valid =
        request.verb == Verb::FindKey ? search(request, job, error) : cipher(request, job, error);
    return valid ? std::optional<Job>(job) : std::nullopt;
}
