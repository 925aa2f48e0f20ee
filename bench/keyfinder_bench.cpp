// The key finder's figures: how often it finds the key of texts it was not made from, for every
// key length and both languages, and how long the exhaustive search takes.
//
//     keyfinder_bench [--texts hidden|tuning] [--trials N] [--language either|known] [--seed S]
//                     [--failures show]
//
// The hidden texts are manual pages, Russian from manpages-ru and English from manpages; the
// tuning texts are the sayings of fortunes-ru and fortunes the letter statistics were made from.
// Without the packages of the texts asked for it says so and does nothing.
#include "cipher/Padding.h"
#include "cipher/Script.h"
#include "cryptanalysis/KeyFinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Options {
    bool hidden = true;
    bool knownLanguage = false;
    bool failures = false;
    int trials = 40;
    quint32 seed = 1;
};

// A manual page's text without the formatter's requests and escapes, as a reader sees it.
QString manualText(const QString &path) {
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    gzip.waitForFinished();
    static const QRegularExpression font(QStringLiteral(R"(\\f(\(..|\[[^]]*\]|.))"));
    static const QRegularExpression named(QStringLiteral(R"(\\(\(..|\*\(..|\*.|s[-+]?\d))"));
    static const QRegularExpression other(QStringLiteral(R"(\\.)"));
    static const QRegularExpression request(QStringLiteral(R"(^[.'](\S+)\s*(.*)$)"));
    QStringList lines;
    for (QString line : QString::fromUtf8(gzip.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(".\\\"")) || line.startsWith(QLatin1String("'\\\"")))
            continue;
        if (const QRegularExpressionMatch match = request.match(line); match.hasMatch()) {
            // Headings and words in a font keep their words; other requests are layout.
            static const QStringList keep = {"SH", "SS", "B",  "I",  "BR", "BI",
                                             "IR", "IB", "RB", "RI", "TP", "IP"};
            if (!keep.contains(match.captured(1)) || match.captured(2).isEmpty())
                continue;
            line = match.captured(2).remove(QLatin1Char('"'));
        }
        line.replace(QLatin1String("\\-"), QLatin1String("-"))
            .replace(QLatin1String("\\(em"), QStringLiteral("—"))
            .replace(QLatin1String("\\(aq"), QLatin1String("'"))
            .replace(QLatin1String("\\(dq"), QLatin1String("\""))
            .replace(QLatin1String("\\e"), QLatin1String("\\"))
            .replace(QLatin1String("\\~"), QLatin1String(" "))
            .replace(font, QString())
            .replace(named, QString())
            .replace(other, QString());
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString fortuneText(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeAll(QStringLiteral("%"));
    return lines.join(QLatin1Char('\n'));
}

// Up to `count` files of the folders, spread evenly over them.
QStringList files(const QStringList &folders, const QStringList &filters, int count) {
    QStringList all;
    for (const QString &folder : folders) {
        QDir dir(folder);
        for (const QString &name : dir.entryList(filters, QDir::Files, QDir::Name))
            all << dir.filePath(name);
    }
    QStringList chosen;
    const int step = std::max(1, int(all.size()) / count);
    for (qsizetype i = 0; i < all.size(); i += step)
        chosen << all.at(i);
    return chosen;
}

std::vector<QString> texts(TextLanguage language, bool hidden) {
    std::vector<QString> texts;
    if (hidden) {
        const QString root = language == TextLanguage::Russian ? QStringLiteral("/usr/share/man/ru")
                                                               : QStringLiteral("/usr/share/man");
        QStringList folders;
        for (const char *section : {"man1", "man2", "man3", "man4", "man5", "man7", "man8"})
            folders << root + QLatin1Char('/') + QLatin1String(section);
        for (const QString &path : files(folders, {QStringLiteral("*.gz")}, 300))
            texts.push_back(manualText(path));
    } else {
        const QString root = language == TextLanguage::Russian
                                 ? QStringLiteral("/usr/share/games/fortunes/ru")
                                 : QStringLiteral("/usr/share/games/fortunes");
        for (const QString &path : files({root}, {}, 300))
            if (!path.endsWith(QLatin1String(".dat")) && !path.endsWith(QLatin1String("ascii-art")))
                texts.push_back(fortuneText(path));
    }
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [](const QString &text) { return text.size() < 2000; }),
                texts.end());
    return texts;
}

// A passage from a line's start with `length` code units besides its spaces.
QString passage(const std::vector<QString> &texts, int length, QRandomGenerator &random) {
    const QString &text = texts[random.bounded(quint32(texts.size()))];
    qsizetype start = random.bounded(int(text.size() - 1200));
    start = start == 0 ? 0 : text.indexOf(QLatin1Char('\n'), start) + 1;
    QString out;
    int units = 0;
    for (qsizetype i = start; units < length; i = (i + 1) % text.size()) {
        out += text.at(i);
        units += text.at(i) != QLatin1Char(' ');
    }
    return out;
}

QString randomKey(int length, QRandomGenerator &random) {
    static const QString pool = QStringLiteral("0123456789ABCabcЁАБВабвё!~");
    QString key;
    while (key.size() < length) {
        const QChar unit = pool.at(random.bounded(int(pool.size())));
        if (!key.contains(unit))
            key += unit;
    }
    return key;
}

QString encrypt(const QString &text, const QString &key, quint32 seed) {
    Padding padding(seed);
    return Script(Command::Encrypt, text, int(key.size()), int(key.size()), key, padding).result();
}

// A text on one line, its line breaks and tabs shown.
QByteArray shown(const QString &text) {
    return QString(text)
        .replace(QLatin1Char('\n'), QChar(0x23ce))
        .replace(QLatin1Char('\t'), QChar(0x2192))
        .toUtf8();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Tally {
    int found = 0;
    int standsOut = 0;
    int standsOutWrong = 0;
    int trials = 0;
};

void accuracy(const Options &options, TextLanguage language, const std::vector<QString> &pool,
              QRandomGenerator &random) {
    const char *name = language == TextLanguage::Russian ? "Russian" : "English";
    for (const int blocks : {2, 4}) {
        std::printf("%s, %d blocks: key length, found, stands out, of them wrong, median ms\n",
                    name, blocks);
        Tally all;
        for (int length = 1; length <= 10; ++length) {
            Tally tally;
            std::vector<double> times;
            for (int trial = 0; trial < options.trials; ++trial) {
                const int block = length * length;
                const int units = (blocks - 1) * block + 1 + int(random.bounded(block));
                const QString text = passage(pool, units, random);
                const QString plain = QString(text).remove(QLatin1Char(' '));
                const QString cryptogram =
                    encrypt(text, randomKey(length, random), random.generate());
                KeyFinder::Options search;
                if (options.knownLanguage)
                    search.language = language == TextLanguage::Russian
                                          ? KeyFinder::LanguageChoice::Russian
                                          : KeyFinder::LanguageChoice::English;
                QElapsedTimer timer;
                timer.start();
                const KeyFinder::Result result = KeyFinder::find(cryptogram, search);
                times.push_back(double(timer.nsecsElapsed()) / 1e6);
                const bool found = !result.candidates.isEmpty() &&
                                   result.candidates.front().text.left(plain.size()) == plain;
                const bool standsOut = result.verdict == KeyFinder::Verdict::OneStandsOut;
                if (options.failures && !found)
                    std::printf("    missed: %s\n    read:   %s\n", shown(plain).constData(),
                                result.candidates.isEmpty()
                                    ? ""
                                    : shown(result.candidates.front().text).constData());
                tally.found += found;
                tally.standsOut += standsOut;
                tally.standsOutWrong += standsOut && !found;
                ++tally.trials;
            }
            std::printf("  %2d  %5.1f %%  %5.1f %%  %3d  %8.2f\n", length,
                        100.0 * tally.found / tally.trials, 100.0 * tally.standsOut / tally.trials,
                        tally.standsOutWrong, median(times));
            all.found += tally.found;
            all.standsOut += tally.standsOut;
            all.standsOutWrong += tally.standsOutWrong;
            all.trials += tally.trials;
        }
        std::printf("  all %5.1f %%  %5.1f %%  %3d\n", 100.0 * all.found / all.trials,
                    100.0 * all.standsOut / all.trials, all.standsOutWrong);
    }
}

// Tables without a key, wider than high or higher than wide, of two to four blocks.
void tables(const Options &options, TextLanguage language, const std::vector<QString> &pool,
            QRandomGenerator &random) {
    const int trials = 5 * options.trials;
    int found = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const int width = 1 + int(random.bounded(10));
        int height = 1 + int(random.bounded(10));
        while (height == width)
            height = 1 + int(random.bounded(10));
        const int block = width * height;
        const int units = int(random.bounded(2, 5)) * block - int(random.bounded(block));
        const QString text = passage(pool, units, random);
        Padding padding(random.generate());
        const QString cryptogram =
            Script(Command::Encrypt, text, width, height, QString(), padding).result();
        const KeyFinder::Result result = KeyFinder::find(cryptogram, KeyFinder::Options());
        const QString plain = QString(text).remove(QLatin1Char(' '));
        const bool right = !result.candidates.isEmpty() &&
                           result.candidates.front().text.left(plain.size()) == plain;
        if (options.failures && !right)
            std::printf("    missed %d × %d: %s\n    read %d × %d:   %s\n", width, height,
                        shown(plain).constData(), result.candidates.front().width,
                        result.candidates.front().height,
                        shown(result.candidates.front().text).constData());
        found += right;
    }
    std::printf("%s, tables without a key, 2 to 4 blocks: %.1f %% found\n",
                language == TextLanguage::Russian ? "Russian" : "English", 100.0 * found / trials);
}

// The median wall time of searches of one key length alone on cryptograms of two blocks, of
// text or, when `noise`, of letters drawn at random, which no order reads well.
double searchTime(const std::vector<QString> &pool, int length, int threads, bool noise,
                  QRandomGenerator &random) {
    std::vector<double> times;
    for (int run = 0; run < 15; ++run) {
        QString text = passage(pool, 2 * length * length, random);
        if (noise)
            for (QChar &unit : text)
                unit = QChar(u'а' + random.bounded(32));
        const QString cryptogram = encrypt(text, randomKey(length, random), random.generate());
        KeyFinder::Options search;
        search.keyLength = length;
        search.threads = threads;
        QElapsedTimer timer;
        timer.start();
        KeyFinder::find(cryptogram, search);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

void speed(const std::vector<QString> &pool, QRandomGenerator &random) {
    double shorter = 0;
    for (int length = 1; length <= 9; ++length)
        shorter += searchTime(pool, length, 0, false, random);
    const double ten = searchTime(pool, 10, 0, false, random);
    const double tenAlone = searchTime(pool, 10, 1, false, random);
    const double noise = searchTime(pool, 10, 0, true, random);
    std::printf("Exhaustive search of key length 10, median of 15: %.1f ms on every core "
                "(goal <= 3000 ms: %s), %.1f ms on one, %.1f ms for noise\n",
                ten, ten <= 3000 ? "met" : "MISSED", tenAlone, noise);
    std::printf("Key lengths 1 to 9, each alone, sum of medians: %.1f ms (goal < length 10: %s)\n",
                shorter, shorter < ten ? "met" : "MISSED");
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    Options options;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--texts"))
            options.hidden = args[i + 1] != QLatin1String("tuning");
        else if (args[i] == QLatin1String("--trials"))
            options.trials = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--language"))
            options.knownLanguage = args[i + 1] == QLatin1String("known");
        else if (args[i] == QLatin1String("--failures"))
            options.failures = args[i + 1] == QLatin1String("show");
        else if (args[i] == QLatin1String("--seed"))
            options.seed = args[i + 1].toUInt();
    }
    const std::vector<QString> russian = texts(TextLanguage::Russian, options.hidden);
    const std::vector<QString> english = texts(TextLanguage::English, options.hidden);
    if (russian.empty() || english.empty()) {
        std::printf("The key finder's figures need the texts of the packages %s; skipped.\n",
                    options.hidden ? "manpages-ru and manpages" : "fortunes-ru and fortunes");
        return 0;
    }
    std::printf("%s texts: %zu Russian, %zu English; language %s; %d trials each\n",
                options.hidden ? "Hidden" : "Tuning", russian.size(), english.size(),
                options.knownLanguage ? "given" : "found by the search", options.trials);
    QRandomGenerator random(options.seed);
    accuracy(options, TextLanguage::Russian, russian, random);
    accuracy(options, TextLanguage::English, english, random);
    tables(options, TextLanguage::Russian, russian, random);
    tables(options, TextLanguage::English, english, random);
    speed(russian, random);
    return 0;
}
