// The key finder's figures: how often the first key it gives is right, and how often it says it
// is not sure, for cryptograms of one to four blocks, both languages and every key length, on
// texts its statistics were not made from; and how long the exhaustive search takes.
//
//     keyfinder_bench [--texts measure|tune] [--prose only|any] [--trials N] [--seed S]
//                     [--blocks 1,2,3,4] [--lengths 1,...,10] [--language either|known]
//                     [--failures show] [--parts keys,tables,speed]
//
// The texts are manual pages, Russian from manpages-ru and English from manpages, as the
// packages' file lists name them. Each page belongs to one of two sets by a hash of its name:
// the measuring set gives the figures, and the tuning set, which shares no page with it, is the
// one any setting of the finder is tried on. Neither is what the statistics were counted from.
// Without the packages it says so and does nothing.
#include "cipher/Padding.h"
#include "cipher/Script.h"
#include "cryptanalysis/KeyFinder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Options {
    bool tuning = false;
    bool knownLanguage = false;
    bool failures = false;
    bool proseOnly = true;
    int trials = 40;
    quint32 seed = 1;
    QList<int> blocks = {1, 2, 3, 4};
    QList<int> lengths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QStringList parts = {QStringLiteral("keys"), QStringLiteral("tables"), QStringLiteral("speed")};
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

// Whether a page is in the tuning set: by its name alone, so that the sets stay apart whatever
// else is installed.
bool inTuningSet(const QString &path) {
    const QByteArray name = QFileInfo(path).fileName().toUtf8();
    return QCryptographicHash::hash(name, QCryptographicHash::Md5).at(0) & 1;
}

// The texts of the package's manual pages of one set, at least 2,000 code units each.
std::vector<QString> texts(const QString &package, bool tuning) {
    static const QRegularExpression page(QStringLiteral(R"(/man/([a-z]{2}/)?man[1-8]/.*\.gz$)"));
    QFile list(QStringLiteral("/var/lib/dpkg/info/%1.list").arg(package));
    std::vector<QString> texts;
    if (!list.open(QIODevice::ReadOnly))
        return texts;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line);
        if (!page.match(path).hasMatch() || inTuningSet(path) != tuning ||
            QFileInfo(path).isSymLink())
            continue;
        if (QString text = manualText(path); text.size() >= 2000)
            texts.push_back(std::move(text));
    }
    return texts;
}

struct Pool {
    std::vector<QString> texts;
    bool proseOnly = true;
};

// Whether at least two thirds of the code units but spaces are letters: prose, not a table of
// numbers or a listing.
bool isProse(const QString &text) {
    qsizetype letters = 0, units = 0;
    for (const QChar unit : text) {
        units += unit != QLatin1Char(' ');
        letters += unit.isLetter();
    }
    return 3 * letters >= 2 * units;
}

// A passage from a line's start with `length` code units besides its spaces, prose when the
// pool asks for it.
QString passage(const Pool &pool, int length, QRandomGenerator &random) {
    for (;;) {
        const QString &text = pool.texts[random.bounded(quint32(pool.texts.size()))];
        qsizetype start = random.bounded(int(text.size() - 1200));
        start = start == 0 ? 0 : text.indexOf(QLatin1Char('\n'), start) + 1;
        QString out;
        int units = 0;
        for (qsizetype i = start; units < length; i = (i + 1) % text.size()) {
            out += text.at(i);
            units += text.at(i) != QLatin1Char(' ');
        }
        if (!pool.proseOnly || isProse(out))
            return out;
    }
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

// How many code units a passage for `blocks` blocks of a key of `length` has. The last block is
// short by a random amount; a cryptogram of one block holds a text too long for a shorter key's
// block, as a key is chosen to fit a text.
int passageLength(int blocks, int length, QRandomGenerator &random) {
    const int block = length * length;
    if (blocks == 1) {
        const int shorter = (length - 1) * (length - 1);
        return shorter + 1 + int(random.bounded(block - shorter));
    }
    return (blocks - 1) * block + 1 + int(random.bounded(block));
}

struct Tally {
    int right = 0;
    int rightUnsure = 0; // right, and status 3
    int wrong = 0;
    int wrongSure = 0; // wrong, and status 0

    void add(const Tally &other) {
        right += other.right;
        rightUnsure += other.rightUnsure;
        wrong += other.wrong;
        wrongSure += other.wrongSure;
    }
    int trials() const { return right + wrong; }
    double percentRight() const { return 100.0 * right / std::max(1, trials()); }
    QByteArray line() const {
        return QStringLiteral("%1 %  %2 %  %3 of %4  %5 of %6")
            .arg(percentRight(), 5, 'f', 1)
            .arg(100.0 * rightUnsure / std::max(1, right), 5, 'f', 1)
            .arg(rightUnsure, 4)
            .arg(right, 4)
            .arg(wrongSure, 3)
            .arg(wrong, 3)
            .toUtf8();
    }
};

const char *name(TextLanguage language) {
    return language == TextLanguage::Russian ? "Russian" : "English";
}

// One cell of the table: a language, a number of blocks and a key length.
Tally keys(const Options &options, TextLanguage language, const Pool &pool, int blocks, int length,
           QRandomGenerator &random, std::vector<double> &times) {
    Tally tally;
    for (int trial = 0; trial < options.trials; ++trial) {
        const QString text = passage(pool, passageLength(blocks, length, random), random);
        const QString plain = QString(text).remove(QLatin1Char(' '));
        const QString cryptogram = encrypt(text, randomKey(length, random), random.generate());
        KeyFinder::Options search;
        if (options.knownLanguage)
            search.language = language == TextLanguage::Russian
                                  ? KeyFinder::LanguageChoice::Russian
                                  : KeyFinder::LanguageChoice::English;
        QElapsedTimer timer;
        timer.start();
        const KeyFinder::Result result = KeyFinder::find(cryptogram, search);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        const bool right = !result.candidates.isEmpty() &&
                           result.candidates.front().text.left(plain.size()) == plain;
        const bool sure = result.verdict == KeyFinder::Verdict::OneStandsOut;
        if (options.failures && (!right || !sure))
            std::printf("    %s %s\n      text: %s\n      read: %s\n", right ? "unsure" : "wrong",
                        sure ? "SURE" : "", shown(plain).constData(),
                        result.candidates.isEmpty()
                            ? ""
                            : shown(result.candidates.front().text).constData());
        tally.right += right;
        tally.rightUnsure += right && !sure;
        tally.wrong += !right;
        tally.wrongSure += !right && sure;
    }
    return tally;
}

void keyTable(const Options &options, const Pool &russian, const Pool &english,
              QRandomGenerator &random) {
    std::printf("Keys: right first; of the right, status 3; of the wrong, status 0; median ms\n");
    Tally all;
    for (const int blocks : options.blocks) {
        for (const TextLanguage language : {TextLanguage::Russian, TextLanguage::English}) {
            std::printf("%s, %d block%s\n", name(language), blocks, blocks == 1 ? "" : "s");
            Tally cell, fiveToTen;
            for (const int length : options.lengths) {
                std::vector<double> times;
                const Tally tally =
                    keys(options, language, language == TextLanguage::Russian ? russian : english,
                         blocks, length, random, times);
                std::printf("  %2d  %s  %8.2f\n", length, tally.line().constData(), median(times));
                std::fflush(stdout);
                cell.add(tally);
                if (length >= 5)
                    fiveToTen.add(tally);
            }
            std::printf("  all %s\n  5-10 %5.1f %%\n", cell.line().constData(),
                        fiveToTen.percentRight());
            all.add(cell);
        }
    }
    std::printf("Whole table: %s\n", all.line().constData());
}

// Tables without a key, wider than high or higher than wide, of two to four blocks.
void tables(const Options &options, TextLanguage language, const Pool &pool,
            QRandomGenerator &random) {
    const int trials = 5 * options.trials;
    Tally tally;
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
        const bool sure = result.verdict == KeyFinder::Verdict::OneStandsOut;
        if (options.failures && !right)
            std::printf("    missed %d × %d: %s\n    read %d × %d:   %s\n", width, height,
                        shown(plain).constData(), result.candidates.front().width,
                        result.candidates.front().height,
                        shown(result.candidates.front().text).constData());
        tally.right += right;
        tally.rightUnsure += right && !sure;
        tally.wrong += !right;
        tally.wrongSure += !right && sure;
    }
    std::printf("%s, tables without a key, 2 to 4 blocks: %s\n", name(language),
                tally.line().constData());
}

// The median wall time of searches of one key length alone on cryptograms of `blocks` blocks,
// of text or, when `noise`, of letters drawn at random, which no order reads well.
double searchTime(const Pool &pool, int length, int blocks, int threads, bool noise,
                  QRandomGenerator &random) {
    std::vector<double> times;
    for (int run = 0; run < 15; ++run) {
        QString text = passage(pool, blocks * length * length, random);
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

void speed(const Pool &pool, QRandomGenerator &random) {
    double shorter = 0;
    for (int length = 1; length <= 9; ++length)
        shorter += searchTime(pool, length, 2, 0, false, random);
    const double one = searchTime(pool, 10, 1, 0, false, random);
    const double ten = searchTime(pool, 10, 2, 0, false, random);
    const double tenAlone = searchTime(pool, 10, 2, 1, false, random);
    const double noise = searchTime(pool, 10, 2, 0, true, random);
    std::printf("Exhaustive search of key length 10, median of 15: one block %.1f ms, two "
                "blocks %.1f ms on every core, %.1f ms on one, %.1f ms for noise\n",
                one, ten, tenAlone, noise);
    std::printf("Key lengths 1 to 9, each alone, two blocks, sum of medians: %.1f ms\n", shorter);
}

QList<int> numbers(const QString &list) {
    QList<int> numbers;
    for (const QString &item : list.split(QLatin1Char(',')))
        numbers << item.toInt();
    return numbers;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    Options options;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString &value = args[i + 1];
        if (args[i] == QLatin1String("--texts"))
            options.tuning = value == QLatin1String("tune");
        else if (args[i] == QLatin1String("--trials"))
            options.trials = value.toInt();
        else if (args[i] == QLatin1String("--prose"))
            options.proseOnly = value != QLatin1String("any");
        else if (args[i] == QLatin1String("--language"))
            options.knownLanguage = value == QLatin1String("known");
        else if (args[i] == QLatin1String("--failures"))
            options.failures = value == QLatin1String("show");
        else if (args[i] == QLatin1String("--seed"))
            options.seed = value.toUInt();
        else if (args[i] == QLatin1String("--blocks"))
            options.blocks = numbers(value);
        else if (args[i] == QLatin1String("--lengths"))
            options.lengths = numbers(value);
        else if (args[i] == QLatin1String("--parts"))
            options.parts = value.split(QLatin1Char(','));
    }
    const Pool russian{texts(QStringLiteral("manpages-ru"), options.tuning), options.proseOnly};
    const Pool english{texts(QStringLiteral("manpages"), options.tuning), options.proseOnly};
    if (russian.texts.empty() || english.texts.empty()) {
        std::printf("The key finder's figures need the manual pages of manpages-ru and "
                    "manpages; skipped.\n");
        return 0;
    }
    std::printf("%s set: %zu Russian pages, %zu English; %s; language %s; %d trials a cell; "
                "seed %u\n",
                options.tuning ? "Tuning" : "Measuring", russian.texts.size(), english.texts.size(),
                options.proseOnly ? "prose passages" : "any passages",
                options.knownLanguage ? "given" : "found by the search", options.trials,
                options.seed);
    QRandomGenerator random(options.seed);
    if (options.parts.contains(QLatin1String("keys")))
        keyTable(options, russian, english, random);
    if (options.parts.contains(QLatin1String("tables"))) {
        tables(options, TextLanguage::Russian, russian, random);
        tables(options, TextLanguage::English, english, random);
    }
    if (options.parts.contains(QLatin1String("speed")))
        speed(russian, random);
    return 0;
}
