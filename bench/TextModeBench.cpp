// The text mode's figures: each run is a child process of its own, timed from its start to its
// end. Its peak resident memory is read from /proc while it runs: the kernel's account at its
// end would count the memory of the benchmark, which it shares until it starts the program.
#include "TextModeBench.h"

#include "Figures.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr qsizetype kMebibyte = qsizetype(1) << 20;

struct Child {
    double seconds = 0;
    double peakMib = 0;
    int status = -1;
};

// A running child, its standard streams on the given descriptors.
class Spawned {
public:
    Spawned(const QStringList &command, int input, int output) {
        QList<QByteArray> words;
        for (const QString &word : command)
            words.append(word.toUtf8());
        std::vector<char *> argv;
        for (QByteArray &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, 0);
        posix_spawn_file_actions_adddup2(&actions, output, 1);
        m_clock.start();
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            qFatal("%s did not start", argv[0]);
        posix_spawn_file_actions_destroy(&actions);
    }

    double elapsed() const { return double(m_clock.nsecsElapsed()) / 1e9; }
    void kill() { ::kill(m_pid, SIGKILL); }

    // The child's peak resident memory so far, in MiB, once it runs its own program.
    double peakMib() {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_pid));
        if (status.open(QIODevice::ReadOnly)) {
            const QByteArray text = status.readAll();
            const qsizetype at = text.indexOf("VmHWM:");
            if (at >= 0)
                m_peakMib = std::max(m_peakMib, text.mid(at + 6, text.indexOf('\n', at) - at - 6)
                                                        .replace("kB", "")
                                                        .trimmed()
                                                        .toDouble() /
                                                    1024);
        }
        return m_peakMib;
    }

    // Waits for the child's end; `watched`, its memory is read every millisecond meanwhile.
    Child wait(bool watched = false) {
        int status = 0;
        while (watched && waitpid(m_pid, &status, WNOHANG) == 0) {
            peakMib();
            usleep(1000);
        }
        if (!watched)
            waitpid(m_pid, &status, 0);
        return {elapsed(), m_peakMib, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

private:
    pid_t m_pid = 0;
    QElapsedTimer m_clock;
    double m_peakMib = 0;
};

// Runs `command` from the file `input` into the file `output`; `watched`, with its memory read.
Child runFiles(const QStringList &command, const QString &input, const QString &output,
               bool watched = false) {
    const int in = ::open(QFile::encodeName(input).constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(QFile::encodeName(output).constData(),
                           O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Spawned child(command, in, out);
    ::close(in);
    ::close(out);
    return child.wait(watched);
}

// Words of Russian and English prose, and what comes between them.
const char *const kWords[] = {
    "перестановка", "таблица", "ключ",    "столбец", "строка", "шифр",   "буква",
    "текст",        "знак",    "порядок", "блок",    "читать", "писать", "ответ",
    "задача",       "урок",    "ученик",  "который", "если",   "только", "можно",
    "нужно",        "потом",   "сначала", "и",       "в",      "на",     "не",
    "что",          "как",     "это",     "по",      "the",    "cipher", "key",
    "table",        "column",  "row",     "order",   "block",  "read",   "write",
    "letter",       "and",     "of",      "to",      "Qt",     "UTF-8",
};
const char *const kMarks[] = {",", ",", ".", ".", ".", "!", "?", ";", ":", " —", "…"};

// Prose of `bytes` bytes or a little more, drawn with a fixed seed. Its code units other than
// spaces fill whole blocks of 8 × 8 and of 10 × 10 alike, so that no filler letters are drawn.
QByteArray prose(qsizetype bytes) {
    QRandomGenerator random(20261215);
    QByteArray text;
    text.reserve(bytes + 4096);
    qint64 units = 0; // UTF-16 code units other than spaces
    const auto add = [&](const QByteArray &piece) {
        text += piece;
        for (const char byte : piece)
            units += (byte & 0xc0) != 0x80 && byte != ' ';
    };
    int line = 0;
    bool capital = true;
    while (text.size() < bytes || units % 1600 != 0) {
        if (text.size() >= bytes) {
            add("ы");
            continue;
        }
        QString word = QString::fromUtf8(kWords[random.bounded(int(std::size(kWords)))]);
        if (capital)
            word[0] = word[0].toUpper();
        capital = false;
        QByteArray piece = word.toUtf8();
        if (random.bounded(6) == 0) {
            const char *mark = kMarks[random.bounded(int(std::size(kMarks)))];
            piece += mark;
            capital = mark[0] != ',' && mark[0] != ';' && mark[0] != ':';
        }
        line += int(piece.size());
        if (line > 70) {
            piece += random.bounded(8) == 0 ? "\n\n" : "\n";
            line = 0;
        } else {
            piece += ' ';
        }
        add(piece);
    }
    return text;
}

bool sameFiles(const QString &a, const QString &b) {
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd()) {
        if (first.read(kMebibyte) != second.read(kMebibyte))
            return false;
    }
    return second.atEnd();
}

// The time to the first line of --steps over a text in a file, and the peak memory after two
// more seconds of telling.
std::pair<double, double> firstStep(const QString &program, const QString &input) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        qFatal("no pipe");
    const int in = ::open(QFile::encodeName(input).constData(), O_RDONLY | O_CLOEXEC);
    Spawned child({program, QStringLiteral("encrypt"), QStringLiteral("--steps")}, in, pipe[1]);
    ::close(in);
    ::close(pipe[1]);
    double first = -1;
    char buffer[65536];
    for (double read = 0; child.elapsed() < 2;) {
        const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        if (first < 0 && std::memchr(buffer, '\n', size_t(got)))
            first = child.elapsed();
        if (child.elapsed() - read > 0.01) {
            child.peakMib();
            read = child.elapsed();
        }
    }
    const double peak = child.peakMib();
    child.kill();
    ::close(pipe[0]);
    child.wait();
    return {first, peak};
}

// The peak memory of --steps over a text that comes through a pipe, told for two seconds.
double pipedSteps(const QString &program, const QString &input) {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
        qFatal("no pipe");
    Spawned child({program, QStringLiteral("encrypt"), QStringLiteral("--steps")}, in[0], out[1]);
    ::close(in[0]);
    ::close(out[1]);
    QFile text(input);
    if (!text.open(QIODevice::ReadOnly))
        qFatal("no text");
    while (!text.atEnd()) {
        const QByteArray piece = text.read(kMebibyte);
        for (qsizetype at = 0; at < piece.size();) {
            const ssize_t sent = ::write(in[1], piece.constData() + at, size_t(piece.size() - at));
            if (sent <= 0)
                qFatal("the program stopped reading");
            at += sent;
        }
    }
    ::close(in[1]);
    const double start = child.elapsed();
    char buffer[65536];
    for (double read = start; child.elapsed() - start < 2;) {
        if (::read(out[0], buffer, sizeof buffer) <= 0)
            break;
        if (child.elapsed() - read > 0.01) {
            child.peakMib();
            read = child.elapsed();
        }
    }
    const double peak = child.peakMib();
    child.kill();
    ::close(out[0]);
    child.wait();
    return peak;
}

} // namespace

void reportTextMode(const QString &program, const QString &script, const QString &python) {
    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("no temporary folder");
    const QString ours = dir.filePath(QStringLiteral("ours.txt"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.txt"));
    double peak = 0;
    QStringList texts;
    for (const int mebibytes : {16, 64}) {
        const QString text = dir.filePath(QStringLiteral("prose-%1.txt").arg(mebibytes));
        QFile file(text);
        if (!file.open(QIODevice::WriteOnly) || file.write(prose(mebibytes * kMebibyte)) < 0)
            qFatal("the text was not written");
        file.close();
        texts.append(text);
        struct Table {
            const char *name;
            QStringList options;
            QStringList arguments;
        };
        const QString key = QStringLiteral("журналисты");
        for (const Table &table :
             {Table{"keyed 10 x 10",
                    {QStringLiteral("--key"), key},
                    {QStringLiteral("10"), QStringLiteral("10"), key}},
              Table{"8 x 8", {}, {QStringLiteral("8"), QStringLiteral("8")}}}) {
            std::vector<double> ourTimes, theirTimes, ratios;
            for (int round = 0; round < (mebibytes == 16 ? 7 : 3); ++round) {
                const Child mine = runFiles(
                    QStringList{program, QStringLiteral("encrypt")} + table.options, text, ours);
                const Child other =
                    runFiles(QStringList{python, script} + table.arguments, text, theirs);
                if (mine.status != 0 || other.status != 0)
                    qFatal("a run failed: %d, %d", mine.status, other.status);
                if (round == 0 && !sameFiles(ours, theirs))
                    qFatal("the program and the script disagree on %d MiB, %s", mebibytes,
                           table.name);
                ourTimes.push_back(mine.seconds);
                theirTimes.push_back(other.seconds);
                ratios.push_back(mine.seconds / other.seconds);
            }
            const Child watched = runFiles(
                QStringList{program, QStringLiteral("encrypt")} + table.options, text, ours, true);
            peak = std::max(peak, watched.peakMib);
            report({mebibytes == 16 ? "text mode, 16 MiB" : "text mode, 64 MiB", median(ratios),
                    0.10,
                    QStringLiteral("%1: %2 s / Python %3 s, medians of %4")
                        .arg(QLatin1String(table.name))
                        .arg(median(ourTimes), 0, 'f', 3)
                        .arg(median(theirTimes), 0, 'f', 3)
                        .arg(ratios.size())
                        .toStdString()});
        }
    }
    report({"text mode, peak memory (MiB)", peak, 32, "the runs above, input of 16 and 64 MiB"});

    double stepsPeak = 0;
    for (const QString &text : texts) {
        std::vector<double> waits;
        for (int round = 0; round < 5; ++round) {
            const auto [wait, peakMib] = firstStep(program, text);
            waits.push_back(wait);
            stepsPeak = std::max(stepsPeak, peakMib);
        }
        report({text == texts.first() ? "--steps, first line, 16 MiB (s)"
                                      : "--steps, first line, 64 MiB (s)",
                median(waits), 0.10, "the text in a file, median of 5"});
    }
    stepsPeak = std::max(stepsPeak, pipedSteps(program, texts.last()));
    report({"--steps, peak memory (MiB)", stepsPeak, 32,
            "16 and 64 MiB from a file, 64 MiB through a pipe, 2 s of steps each"});
}
