// A run as an animated GIF: read back with Qt's own reader, frame by frame against the step
// pictures, its bounds, what a failed write leaves, and the grid's menu that saves it.
#include "PauseRecorder.h"

#include "cipher/Padding.h"
#include "cipher/Script.h"
#include "fields/CodeUnitEdit.h"
#include "look/Palette.h"
#include "paper/Animation.h"
#include "paper/Handout.h"
#include "paper/ViewWalk.h"
#include "window/MainWindow.h"
#include "window/PaperMenu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

std::shared_ptr<const Script> script(Command command, const QString &text, int width, int height,
                                     const QString &key) {
    Padding padding(3);
    return std::make_shared<const Script>(command, text, width, height, key, padding);
}

QString letters(int length) {
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(u'а' + i % 32);
    return text;
}

// An animation as Qt's reader plays it: each frame whole, and how long it is shown.
struct Movie {
    QVector<QImage> frames;
    QVector<int> delays;
    int loops = 0;
};

Movie play(const QString &file) {
    QImageReader reader(file, "gif");
    Movie movie;
    movie.loops = reader.loopCount();
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        movie.frames.append(frame.convertToFormat(QImage::Format_RGB32));
        movie.delays.append(reader.nextImageDelay());
    }
    return movie;
}

// The largest difference in a colour channel between `picture` and the part of `frame` at `at`,
// or past `limit` as soon as one is. Both are RGB32.
int difference(const QImage &frame, const QImage &picture, const QPoint &at, int limit = 255) {
    int most = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(frame.constScanLine(at.y() + y)) + at.x();
        const auto *b = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            most = std::max({most, std::abs(qRed(a[x]) - qRed(b[x])),
                             std::abs(qGreen(a[x]) - qGreen(b[x])),
                             std::abs(qBlue(a[x]) - qBlue(b[x]))});
            if (most > limit)
                return most;
        }
    }
    return most;
}

// Where `picture` is in `frame`; a null point when it is nowhere.
QPoint find(const QImage &frame, const QImage &picture) {
    for (int y = 0; y + picture.height() <= frame.height(); ++y)
        for (int x = 0; x + picture.width() <= frame.width(); ++x)
            if (difference(frame, picture, {x, y}, 8) <= 8)
                return {x, y};
    return {};
}

// Whether any pixel of the rectangle is other than `colour`.
bool drawnOn(const QImage &frame, const QRect &rect, const QColor &colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (line[x] != colour.rgb())
                return true;
    }
    return false;
}

QByteArray contents(const QString &file) {
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

} // namespace

class AnimationTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The opening frame, then one for each step picture, whose grid it shows as the picture
    // does at the window's size; the sentences under it, or none; each held as asked, the last one
    // 3 s; for ever.
    void theFramesAreTheStepPictures_data() {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("frameMilliseconds");
        QTest::addColumn<bool>("sentences");
        QTest::newRow("a keyed encryption, its own pace")
            << true << QStringLiteral("привет мир") << 4 << 4 << QStringLiteral("ключ") << 0
            << true;
        QTest::newRow("a decryption of two blocks with a line feed, half a second a step")
            << false << QStringLiteral("шифр\nмой") << 3 << 2 << QString() << 500 << true;
        QTest::newRow("a keyed 10 × 10 table without sentences")
            << true << letters(30) << 10 << 10 << QStringLiteral("ЖШЩЮЫМДФЭЯ") << 20 << false;
    }
    void theFramesAreTheStepPictures() {
        QFETCH(bool, encrypt);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, key);
        QFETCH(int, frameMilliseconds);
        QFETCH(bool, sentences);
        const auto run =
            script(encrypt ? Command::Encrypt : Command::Decrypt, text, width, height, key);
        const QString file = dir.filePath(QStringLiteral("run.gif"));
        QCOMPARE(Paper::writeAnimation(run, file, {frameMilliseconds, sentences}), QString());
        // Each step's picture, as the step pictures draw it, at the window's own size.
        QVector<QImage> pictures;
        for (ViewWalk walk(run); walk.next();) {
            const GridStyle style = GridStyle::window();
            QImage picture(GridPainter::size(walk.picture(), style).toSize(), QImage::Format_RGB32);
            QPainter painter(&picture);
            GridPainter::paint(painter, QPointF(0, 0), walk.picture(), style);
            pictures.append(picture);
        }

        const Movie movie = play(file);
        QCOMPARE(movie.loops, -1);
        QCOMPARE(movie.frames.size(), Paper::animationFrames(run));
        QCOMPARE(movie.frames.size(), pictures.size() + 1);
        QCOMPARE(movie.delays.first(), 2000);
        QCOMPARE(movie.delays.last(), 3000);
        int steps = 0;
        for (int k = 1; k + 1 < movie.delays.size(); ++k) {
            QVERIFY2(movie.delays[k] >= 20, qPrintable(QString::number(movie.delays[k])));
            if (frameMilliseconds > 0)
                QCOMPARE(movie.delays[k], frameMilliseconds);
            steps += movie.delays[k];
        }
        if (frameMilliseconds == 0) {
            // Each step as long as it pauses at the window's starting speed, to the hundredth.
            int pauses = 0;
            for (int block = 0; block < run->blockCount(); ++block)
                for (const Step &step : run->steps(block))
                    pauses += step.units * Units::kStartMilliseconds;
            QVERIFY2(std::abs(steps - pauses) <= 10, qPrintable(QString::number(steps - pauses)));
        }

        const QImage &first = pictures.first();
        const QPoint at = find(movie.frames[1], first);
        QVERIFY(!at.isNull());
        const QColor ground = Palette::dark().color(QPalette::Window);
        const QRect band(0, at.y() + first.height() + 8, movie.frames[1].width(),
                         movie.frames[1].height() - at.y() - first.height() - 8);
        for (int k = 1; k < movie.frames.size(); ++k) {
            const int most = difference(movie.frames[k], pictures[k - 1], at);
            QVERIFY2(most <= 8, qPrintable(QStringLiteral("frame %1: %2").arg(k).arg(most)));
            const bool told = k + 1 == movie.frames.size() || sentences;
            QCOMPARE(drawnOn(movie.frames[k], band, ground), told);
        }
        QVERIFY(drawnOn(movie.frames[0], band, ground)); // the text
    }

    // The sizes a teacher meets stay small enough for a slide.
    void sizes_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kilobytes");
        QTest::newRow("16 letters on 4 × 4") << 16 << "ключ" << 250;
        QTest::newRow("100 characters on 10 × 10") << 100 << "ЖШЩЮЫМДФЭЯ" << 1500;
    }
    void sizes() {
        QFETCH(int, length);
        QFETCH(QString, key);
        QFETCH(int, kilobytes);
        const auto run =
            script(Command::Encrypt, letters(length), int(key.size()), int(key.size()), key);
        const QString file = dir.filePath(QStringLiteral("size.gif"));
        QCOMPARE(Paper::writeAnimation(run, file, {}), QString());
        const qint64 size = QFileInfo(file).size();
        QVERIFY2(size <= kilobytes * 1000, qPrintable(QString::number(size)));
    }

    // A file that cannot be written whole leaves nothing, and an older one as it was.
    void anAnimationThatCannotBeWritten_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("no such folder") << QStringLiteral("no/such/folder/a.gif");
        QTest::newRow("a full device") << QStringLiteral("/dev/full");
        QTest::newRow("no name") << QString();
        QTest::newRow("a folder that cannot be written") << QStringLiteral("locked/a.gif");
    }
    void anAnimationThatCannotBeWritten() {
        QFETCH(QString, file);
        if (file.startsWith(QLatin1String("/dev/")) && !QFile::exists(file))
            QSKIP("no such device here");
        QTemporaryDir place;
        const QString locked = place.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        const QString old = QDir(locked).filePath(QStringLiteral("a.gif"));
        QFile older(old);
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
        older.close();
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (file.startsWith(QLatin1String("locked")) && QFileInfo(locked).isWritable())
            QSKIP("this user writes into any folder");
        const QString path =
            file.isEmpty() || file.startsWith(QLatin1Char('/')) ? file : place.filePath(file);
        const auto run = script(Command::Encrypt, QStringLiteral("абвгд"), 2, 2, QString());
        const QString error = Paper::writeAnimation(run, path, {});
        QVERIFY(!error.isEmpty());
        if (file.startsWith(QLatin1String("/dev/"))) // the device's own reason, as a handout's
            QCOMPARE(error, Paper::writeHandout(run, Paper::Detail::Summary, path));
        QCOMPARE(contents(old), QByteArray("older"));
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("a.gif")});
        QVERIFY(!QFile::exists(place.filePath(QStringLiteral("no"))));
        if (file.startsWith(QLatin1String("/dev/")))
            QVERIFY(!QFileInfo(file).isFile()); // the device is still there
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }

    // A cancelled animation leaves no file, and an older one of its name as it was.
    void aCancelledAnimationKeepsTheOlderFile() {
        const QString file = dir.filePath(QStringLiteral("older.gif"));
        QFile older(file);
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
        older.close();
        std::atomic<bool> cancel{false};
        Paper::Progress progress;
        progress.cancel = &cancel;
        progress.tell = [&](int done, int) { cancel = done >= 3; };
        const auto run = script(Command::Encrypt, letters(40), 4, 4, QStringLiteral("ключ"));
        QCOMPARE(Paper::writeAnimation(run, file, {}, progress), QString());
        QCOMPARE(contents(file), QByteArray("older"));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("older*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("older.gif")});
    }

    // The grid's menu saves the run in sight as an animation, and says where it went.
    void theWindowSavesAnAnimation() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *menu = form.findChild<PaperMenu *>(QStringLiteral("paperMenu"));
        QVERIFY(!menu->animationAction().isEnabled());
        QVERIFY(menu->menu().actions().contains(&menu->animationAction()));
        QSignalSpy saved(menu, &PaperMenu::finished);
        form.findChild<CodeUnitEdit *>(QStringLiteral("Normal_str"))
            ->setText(QStringLiteral("ранний пример"));
        PauseRecorder recorder(form.player());
        form.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        finishRun(form.player());
        QVERIFY(menu->animationAction().isEnabled());
        const QString file = dir.filePath(QStringLiteral("window.gif"));
        menu->saveAnimation(form.player().script(), file);
        QVERIFY(!menu->animationAction().isEnabled()); // one save at a time
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 20000);
        QCOMPARE(saved.first().at(0).toBool(), true);
        QVERIFY(form.findChild<QLabel *>(QStringLiteral("Narration"))
                    ->text()
                    .contains(QDir::toNativeSeparators(file)));
        QCOMPARE(play(file).frames.size(), Paper::animationFrames(form.player().script()));
    }

    // An animation past the frame limit is asked about first, and written whole once it may be.
    void aLongAnimationIsAskedAboutFirst() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *menu = form.findChild<PaperMenu *>(QStringLiteral("paperMenu"));
        QSignalSpy saved(menu, &PaperMenu::finished);
        const auto run = script(Command::Encrypt, letters(720), 2, 2, QStringLiteral("ба"));
        const int frames = Paper::animationFrames(run);
        QVERIFY2(frames > Paper::kFrameLimit, qPrintable(QString::number(frames)));
        const QString file = dir.filePath(QStringLiteral("long.gif"));
        menu->saveAnimation(run, file);
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = form.findChild<QMessageBox *>()) && box->isVisible());
        QVERIFY2(box->text().contains(QString::number(frames)), qPrintable(box->text()));
        QVERIFY(saved.isEmpty());
        QVERIFY(!QFile::exists(file));
        box->button(QMessageBox::Yes)->click();
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 60000);
        QCOMPARE(saved.first().at(0).toBool(), true);
        QCOMPARE(QImageReader(file, "gif").imageCount(), frames);
    }
};

QTEST_MAIN(AnimationTest)
#include "tst_animation.moc"
