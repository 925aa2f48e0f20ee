// Figures of speed, each a ratio of two measurements taken side by side in one run.
#include "Figures.h"
#include "TextModeBench.h"

#include "WindowFixture.h"

#include "cipher/Padding.h"
#include "cipher/Script.h"
#include "paper/Animation.h"
#include "paper/StepPictures.h"
#include "player/TimerClock.h"
#include "window/PaperMenu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A window set for an encryption of the text on a side × side table at the speed's position.
std::unique_ptr<WindowFixture> windowFor(int side, int speed, const QString &key,
                                         const QString &text) {
    auto window = std::make_unique<WindowFixture>();
    if (!window->openWindow())
        qFatal("the window was not shown");
    window->slider("matrix_x")->setValue(side);
    window->slider("matrix_y")->setValue(side);
    window->slider("Animation_speed_value")->setValue(speed);
    window->key("encode_key")->setText(key);
    window->field("Normal_str")->setText(text);
    return window;
}

// Lets the events run until the window's run has ended.
void finishRun(const WindowFixture &window) {
    if (!window.player().isRunning())
        return;
    QSignalSpy finished(&window.player(), &Player::finished);
    if (!finished.wait(600000))
        qFatal("the run did not end");
}

// How long each of the events posted at random moments waits to be handled, in milliseconds,
// until `done` says the work measured is over.
std::vector<double> eventWaits(QObject &context, const std::function<bool()> &done) {
    QRandomGenerator random(17);
    std::vector<double> waits;
    QElapsedTimer clock;
    clock.start();
    // An event loop of its own, not QTest::qWaitFor, which sleeps between its turns and would
    // count its own naps as waits.
    QEventLoop loop;
    std::function<void()> postOne = [&] {
        const qint64 posted = clock.nsecsElapsed();
        QMetaObject::invokeMethod(
            &context,
            [&, posted] {
                waits.push_back(double(clock.nsecsElapsed() - posted) / 1e6);
                if (done())
                    loop.quit();
                else
                    QTimer::singleShot(random.bounded(10, 90), &context, postOne);
            },
            Qt::QueuedConnection);
    };
    QTimer::singleShot(50, &context, postOne);
    QTimer::singleShot(600000, &loop, [] { qFatal("the work did not end"); });
    loop.exec();
    std::sort(waits.begin(), waits.end());
    return waits;
}

// The window's own clock, adding up the pauses it is asked for.
class CountingClock : public StepClock {
public:
    void wait(int milliseconds, std::function<void()> done) override {
        asked += milliseconds;
        m_clock.wait(milliseconds, std::move(done));
    }
    void cancel() override { m_clock.cancel(); }
    qint64 asked = 0;

private:
    TimerClock m_clock;
};

// Wall time of a keyed run at pause unit 1 over the sum of the pauses it asked for.
double pacingOverhead() {
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QChar(u"абвгдежзийклмнопрстуфхцчшщ"[i % 26]);
    const auto window = windowFor(10, 60, QStringLiteral("1234567890"), text);
    CountingClock clock;
    window->player().setClock(&clock);
    QElapsedTimer wall;
    wall.start();
    window->button("Button1")->click();
    finishRun(*window);
    const double ratio = double(wall.nsecsElapsed()) / 1e6 / double(clock.asked);
    window->player().setClock(nullptr);
    return ratio;
}

// The mean cost of one read-out step, with 20,000 characters in the output field over with
// none: the field's text is appended to, the cell selected, the grid repainted, events run.
double outputGrowth() {
    WindowFixture window;
    if (!window.openWindow())
        qFatal("the window was not shown");
    WorkingGrid *grid = window.grid();
    const auto meanStep = [&](CodeUnitEdit *field) {
        constexpr int kSteps = 200;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kSteps; ++i) {
            field->append(QStringLiteral("ж"));
            grid->selectCell(i % 8, i / 8 % 8);
            grid->viewport()->repaint();
            QCoreApplication::processEvents();
        }
        return double(clock.nsecsElapsed()) / kSteps;
    };
    CodeUnitEdit *field = window.field("Shifr_str");
    std::vector<double> ratios;
    for (int round = 0; round < 7; ++round) {
        field->setText(QString());
        const double empty = meanStep(field);
        field->setText(QString(20000, QChar(0x0436)));
        ratios.push_back(meanStep(field) / empty);
    }
    return median(ratios);
}

// How long an event waits to be handled, posted at random moments of a keyed 10 × 10 run at the
// slowest speed: the 90th percentile and the worst, in milliseconds.
std::pair<double, double> eventLatency() {
    const auto window = windowFor(10, 1, QStringLiteral("1234567890"), QString(100, QChar(0x0436)));
    window->button("Button1")->click();
    int handled = 0;
    const std::vector<double> waits = eventWaits(*window->form, [&] { return ++handled > 120; });
    window->button("Button2")->click(); // stops the run
    return {waits[waits.size() * 9 / 10], waits.back()};
}

// A keyed 10 × 10 encryption of `length` letters.
std::shared_ptr<const Script> lettersOn10x10(int length) {
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(u"абвгдежзийклмнопрстуфхцчшщ"[i % 26]);
    Padding padding(1);
    return std::make_shared<const Script>(Command::Encrypt, text, 10, 10,
                                          QStringLiteral("1234567890"), padding);
}

// The same while the window saves, as `save` starts it into the folder given; and how many
// events there were.
std::tuple<double, double, int>
eventLatencyWhileSaving(const std::function<void(PaperMenu &, const QString &)> &save) {
    WindowFixture window;
    if (!window.openWindow())
        qFatal("the window was not shown");
    auto *menu = window.form->findChild<PaperMenu *>(QStringLiteral("paperMenu"));
    QTemporaryDir folder;
    QSignalSpy saved(menu, &PaperMenu::finished);
    save(*menu, folder.path());
    const std::vector<double> waits = eventWaits(*window.form, [&] { return !saved.isEmpty(); });
    return {waits[waits.size() * 9 / 10], waits.back(), int(waits.size())};
}

// An animation of a keyed side × side run of `length` letters: its size in kilobytes, and the
// time to write it over the time to write the same run's step pictures, the median of 5 rounds
// taken in turn.
std::pair<double, double> animationFigures(int side, int length, const QString &key) {
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(u'а' + i % 32);
    Padding padding(1);
    const auto script =
        std::make_shared<const Script>(Command::Encrypt, text, side, side, key, padding);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("run.gif"));
    std::vector<double> ratios;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer clock;
        clock.start();
        if (!Paper::writeAnimation(script, file, {}).isEmpty())
            qFatal("the animation was not written");
        const double animation = double(clock.nsecsElapsed());
        clock.restart();
        if (!Paper::writeStepPictures(script, folder.filePath(QString::number(round))).isEmpty())
            qFatal("the pictures were not written");
        ratios.push_back(animation / double(clock.nsecsElapsed()));
    }
    return {double(QFileInfo(file).size()) / 1000, median(ratios)};
}

// The animation's figures: sizes, time against the step pictures, and the window meanwhile.
void reportAnimation() {
    const auto [smallSize, smallRatio] = animationFigures(4, 16, QStringLiteral("ключ"));
    report({"GIF, keyed 4 x 4, 16 letters (KB)", smallSize, 250, "its size"});
    report({"GIF / PNG time, 4 x 4", smallRatio, 1, "writing the GIF / the run's PNG pictures"});
    const auto [largeSize, largeRatio] = animationFigures(10, 100, QStringLiteral("ЖШЩЮЫМДФЭЯ"));
    report({"GIF, keyed 10 x 10, 100 chars (KB)", largeSize, 1500, "its size"});
    report({"GIF / PNG time, 10 x 10", largeRatio, 1, "writing the GIF / the run's PNG pictures"});
    const auto [p90, worst, events] =
        eventLatencyWhileSaving([](PaperMenu &menu, const QString &folder) {
            menu.saveAnimation(lettersOn10x10(300), folder + QStringLiteral("/run.gif"));
        });
    report({"event wait while saving a GIF, 90th", p90, 16,
            "an animation of a keyed 10 x 10 run of 300 characters"});
    report({"event wait while saving a GIF, worst", worst, 50,
            "the same " + std::to_string(events) + " events"});
}

// Processor time over wall time during a run at pause unit 60.
double idleCost() {
    const auto window = windowFor(2, 1, QString(), QStringLiteral("ABCD"));
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpu = std::clock();
    window->button("Button1")->click();
    finishRun(*window);
    const double cpuSeconds = double(std::clock() - cpu) / CLOCKS_PER_SEC;
    return cpuSeconds / (double(wall.nsecsElapsed()) / 1e9);
}

// Processor time over wall time while a run at pause unit 60 stands paused.
double pausedCost() {
    const auto window = windowFor(2, 1, QString(), QStringLiteral("ABCD"));
    QPushButton *running = window->button("Button1");
    QElapsedTimer wall;
    std::clock_t cpu = 0;
    double ratio = 0;
    QTimer::singleShot(100, running, [&] {
        running->click(); // pauses the run
        QTimer::singleShot(200, running, [&] {
            wall.start();
            cpu = std::clock();
            QTimer::singleShot(2000, running, [&] {
                const double cpuSeconds = double(std::clock() - cpu) / CLOCKS_PER_SEC;
                ratio = cpuSeconds / (double(wall.nsecsElapsed()) / 1e9);
                window->button("Button2")->click(); // stops it
            });
        });
    });
    running->click();
    finishRun(*window);
    return ratio;
}

struct Probe {
    double firstPaintMs = 0;
    double peakKib = 0;
};

Probe runProbe(const QString &program) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    Probe probe;
    QByteArray output;
    while (process.waitForReadyRead(10000)) {
        output += process.readAllStandardOutput();
        if (probe.firstPaintMs == 0 && output.contains("painted\n"))
            probe.firstPaintMs = double(clock.nsecsElapsed()) / 1e6;
        if (output.contains("peak-kib"))
            break;
    }
    process.waitForFinished(10000);
    output += process.readAllStandardOutput();
    const int at = int(output.indexOf("peak-kib "));
    if (at >= 0)
        probe.peakKib = output.mid(at + 9).trimmed().toDouble();
    return probe;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();

    std::printf("Тарвелин: figures of speed (each a ratio measured side by side)\n\n");
    std::printf("%-34s %7s   %-13s %s\n", "figure", "ratio", "goal", "");
    // Debian's interpreter itself rather than a wrapper that a PATH may put before it.
    const QString python =
        QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    const auto textMode = [&] {
        reportTextMode(dir + QStringLiteral("/../tarvelin"),
                       QStringLiteral(TARVELIN_SOURCE_DIR "/bench/permute.py"),
                       python.isEmpty() ? QStringLiteral("python3") : python);
    };
    if (app.arguments().contains(QLatin1String("textmode"))) {
        textMode();
        return 0;
    }
    if (app.arguments().contains(QLatin1String("gif"))) {
        reportAnimation();
        return 0;
    }
    report({"pacing overhead", pacingOverhead(), 1.05,
            "wall time of a keyed 10 x 10 run at unit 1 / pauses asked"});
    report({"output growth", outputGrowth(), 1.2, "read-out step at 20,000 characters / at none"});
    const auto [p90, worst] = eventLatency();
    report({"event wait, 90th percentile (ms)", p90, 16, "keyed 10 x 10 run at the slowest speed"});
    report({"event wait, worst (ms)", worst, 50, "the same 120 events"});
    const auto [savingP90, savingWorst, savingEvents] =
        eventLatencyWhileSaving([](PaperMenu &menu, const QString &folder) {
            menu.saveHandout(lettersOn10x10(1000), Paper::Detail::Summary,
                             folder + QStringLiteral("/handout.pdf"));
        });
    report({"event wait while saving, 90th (ms)", savingP90, 16,
            "a handout of a keyed 10 x 10 run of 1,000 characters"});
    report({"event wait while saving, worst (ms)", savingWorst, 50,
            "the same " + std::to_string(savingEvents) + " events"});

    std::vector<double> startRatios, memoryRatios;
    for (int round = 0; round < 21; ++round) {
        const Probe bare = runProbe(dir + QStringLiteral("/tarvelin_bare_probe"));
        const Probe program = runProbe(dir + QStringLiteral("/tarvelin_startup_probe"));
        startRatios.push_back(program.firstPaintMs / bare.firstPaintMs);
        memoryRatios.push_back(program.peakKib / bare.peakKib);
    }
    report({"start-up", median(startRatios), 1.10,
            "process start to first painted frame / a bare Qt window"});
    report({"memory", median(memoryRatios), 1.10, "peak resident memory, shown and idle / bare"});
    report({"idle cost of pausing", idleCost(), 0.02, "processor time / wall time at unit 60"});
    report({"cost of a paused run", pausedCost(), 0.01, "processor time / wall time, paused"});
    reportAnimation();
    textMode();
    return 0;
}
