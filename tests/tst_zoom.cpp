#include "NarrationSentences.h"
#include "PauseRecorder.h"
#include "WindowFixture.h"

#include "i18n/Language.h"
#include "window/Banner.h"
#include "window/NarrationLine.h"
#include "window/Remembered.h"
#include "window/Zoom.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

class ZoomTest : public QObject, WindowFixture {
    Q_OBJECT

    // The grid's cells as they stand.
    QStringList cellTexts() const {
        QStringList texts;
        for (int column = 0; column <= 11; ++column)
            for (int row = 0; row <= 10; ++row)
                texts << grid()->cells().cell(column, row);
        return texts;
    }

    void typeKey(const char *name, const QString &text) {
        key(name)->setFocus();
        QTest::keyClicks(key(name), text);
    }

    // A keyed run of a few blocks, its filler letters the same each time.
    void startRun() {
        typeKey("encode_key", QStringLiteral("dcba"));
        field("Normal_str")->setText(QStringLiteral("ПЕРЕСТАНОВКА СТОЛБЦОВ И СТРОК"));
        form->seedPadding(5);
        button("Button1")->click();
    }

private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    // Every control takes its design place and size times the factor, within a pixel; a label
    // that sizes itself to its text keeps its corner there and shows its text whole. The grid's
    // cells and letters, the banners' pictures and the narration's sentences grow with it.
    void everythingGrowsTogether_data() {
        QTest::addColumn<int>("percent");
        for (const int percent : Zoom::steps())
            QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(percent))) << percent;
    }
    void everythingGrowsTogether() {
        QFETCH(int, percent);
        const qreal scale = percent / 100.0;
        const QPoint corner = form->pos();
        QHash<QWidget *, QRect> design;
        const QList<QWidget *> controls =
            form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *control : controls)
            if (!control->isWindow())
                design.insert(control, control->geometry());
        QVERIFY(design.size() >= 25);

        form->zoom().setPercent(percent);
        QCOMPARE(form->zoom().percent(), percent);
        QCOMPARE(form->pos(), corner);
        QVERIFY(qAbs(form->width() - 523 * scale) <= 1);
        QVERIFY(qAbs(form->height() - 628 * scale) <= 1);
        for (auto it = design.cbegin(); it != design.cend(); ++it) {
            QWidget *control = it.key();
            const QRect expected(qRound(it->x() * scale), qRound(it->y() * scale),
                                 qRound(it->width() * scale), qRound(it->height() * scale));
            const QRect actual = control->geometry();
            const auto *label = qobject_cast<QLabel *>(control);
            const bool sizesItself =
                label && !label->wordWrap() && !qobject_cast<Banner *>(control);
            const auto near = [](int a, int b) { return qAbs(a - b) <= 1; };
            bool placed = near(actual.x(), expected.x()) && near(actual.y(), expected.y());
            if (sizesItself)
                placed = placed && label->sizeHint().width() <= actual.width() &&
                         label->sizeHint().height() <= actual.height();
            else
                placed = placed && near(actual.width(), expected.width()) &&
                         near(actual.height(), expected.height());
            QVERIFY2(placed, qPrintable(QStringLiteral("%1 at %2,%3 %4×%5")
                                            .arg(control->objectName())
                                            .arg(actual.x())
                                            .arg(actual.y())
                                            .arg(actual.width())
                                            .arg(actual.height())));
        }

        QCOMPARE(grid()->font().pixelSize(), qRound(19 * scale));
        QCOMPARE(grid()->horizontalHeader()->defaultSectionSize(), qRound(45 * scale));
        QCOMPARE(grid()->verticalHeader()->defaultSectionSize(), qRound(30 * scale));
        auto *credit = get<Banner>("Image_author_copyright");
        QCOMPARE(credit->pixmap().deviceIndependentSize().toSize(), credit->size());

        for (const bool english : {false, true}) {
            Language::install(english ? Language::Choice::English : Language::Choice::Russian);
            const auto russian = qScopeGuard([] { Language::install(Language::Choice::Russian); });
            auto *line = get<NarrationLine>("Narration");
            for (const QString &sentence : everySentence())
                QVERIFY2(line->fits(sentence), qPrintable(sentence));
        }
        QCOMPARE(form->windowTitle(), Zoom::title(QStringLiteral("Тарвелин"), percent));
    }

    // Ctrl+− and Ctrl+0 step down from any step; Ctrl+= and the menu offer no step that the
    // screen cannot hold.
    void keysAndMenuOfferWhatFits() {
        Zoom &zoom = form->zoom();
        form->zoom().setPercent(300);
        QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoom.percent(), 250);
        QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoom.percent(), 200);
        QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(zoom.percent(), 100);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвелин"));

        // The steps whose window, frame and all, the screen holds.
        const QSize room = form->screen()->availableGeometry().size() -
                           (form->frameGeometry().size() - form->size());
        QStringList fitting;
        for (const int percent : Zoom::steps())
            if (qRound(523 * percent / 100.0) <= room.width() &&
                qRound(628 * percent / 100.0) <= room.height())
                fitting << QStringLiteral("%1 %").arg(percent);
        QVERIFY(fitting.size() < Zoom::steps().size());
        for (int press = 0; press < Zoom::steps().size(); ++press)
            QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(QStringLiteral("%1 %").arg(zoom.percent()), fitting.last());
        QVERIFY(!zoom.zoomIn().isEnabled());
        QCOMPARE(caption("Narration"), QStringLiteral("Крупнее не поместится на экране"));

        auto *menu = get<QMenu>("paperMenu");
        QVERIFY(menu->actions().contains(zoom.menu().menuAction()));
        emit zoom.menu().aboutToShow();
        QStringList offered;
        for (QAction *action : zoom.menu().actions()) {
            if (action->data().isValid() && action->isVisible()) {
                offered << action->text();
                QCOMPARE(action->isChecked(), action->text() == fitting.last());
            }
        }
        QCOMPARE(offered, fitting);
        QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(zoom.zoomIn().isEnabled());
    }

    // A step moves the window as little as needed for all of it, frame and all, to lie on its
    // screen: not at all when it fits where it stands; a window larger than the screen keeps its
    // top left corner on the screen's.
    void aStepKeepsTheWindowOnTheScreen_data() {
        QTest::addColumn<QPoint>("fromFarCorner"); // the window's corner from the screen's
        QTest::addColumn<int>("percent");
        QTest::newRow("near the far corner, 125 %") << QPoint(-540, -660) << 125;
        QTest::newRow("near the far corner, 150 %") << QPoint(-540, -660) << 150;
        QTest::newRow("room enough where it stands") << QPoint(-1200, -1000) << 125;
        QTest::newRow("larger than the screen") << QPoint(-540, -660) << 300;
    }
    void aStepKeepsTheWindowOnTheScreen() {
        QFETCH(QPoint, fromFarCorner);
        QFETCH(int, percent);
        const QRect room = form->screen()->availableGeometry();
        form->move(room.bottomRight() + QPoint(1, 1) + fromFarCorner);
        const QPoint before = form->pos();
        form->zoom().setPercent(percent);
        const QSize outer = form->frameGeometry().size();
        const auto kept = [](int at, int size, int roomAt, int roomSize) {
            return std::max(roomAt, std::min(at, roomAt + roomSize - size));
        };
        QCOMPARE(form->pos(), QPoint(kept(before.x(), outer.width(), room.x(), room.width()),
                                     kept(before.y(), outer.height(), room.y(), room.height())));
    }

    // A zoom while a run goes on, is paused, asks a question or is looked back at changes
    // nothing but sizes: the step in sight, the grid's cells and the result stay.
    void zoomKeepsTheRun_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("running") << "running";
        QTest::newRow("paused") << "paused";
        QTest::newRow("asking") << "asking";
        QTest::newRow("looking back") << "review";
    }
    void zoomKeepsTheRun() {
        QFETCH(QString, state);
        PauseRecorder recorder(form->player());
        startRun();
        finishRun(form->player());
        const QString output = field("Shifr_str")->text();
        field("Shifr_str")->clear();
        recorder.pauses.clear();

        bool zoomed = false;
        const auto zoomNow = [&] {
            const Step *step = form->player().currentStep();
            const QStringList cells = cellTexts();
            const bool asking = form->player().isAsking();
            const bool paused = form->player().isPaused();
            form->zoom().setPercent(200);
            QCOMPARE(form->player().currentStep(), step);
            QCOMPARE(cellTexts(), cells);
            QCOMPARE(form->player().isAsking(), asking);
            QCOMPARE(form->player().isPaused(), paused);
            zoomed = true;
        };
        if (state == QLatin1String("review")) {
            startRun();
            finishRun(form->player());
            form->player().stepBack();
            form->player().stepBack();
            QVERIFY(form->player().isReviewing());
            zoomNow();
            form->player().endReview();
        } else {
            if (state == QLatin1String("asking"))
                form->player().setPractice(true);
            recorder.onPause = [&](int) {
                if (recorder.pauses.size() != 20 || zoomed)
                    return;
                if (state == QLatin1String("paused"))
                    form->player().pause();
                zoomNow();
                if (state == QLatin1String("paused"))
                    form->player().resume();
            };
            connect(&form->player(), &Player::asked, this, [&] {
                if (!zoomed)
                    zoomNow();
                later([&] { form->player().playAsked(); });
            });
            startRun();
            finishRun(form->player());
        }
        QVERIFY(zoomed);
        QCOMPARE(form->zoom().percent(), 200);
        QCOMPARE(field("Shifr_str")->text(), output);
    }

    // F11 centres the content at its design size in the whole screen; Esc stops a run first, and
    // leaves full screen once nothing goes on.
    void fullScreenCentresAndEscLeaves() {
        PauseRecorder recorder(form->player());
        const QRect normal = form->geometry();
        QTest::keyClick(form.get(), Qt::Key_F11);
        QVERIFY(form->zoom().isFullScreen());
        QTRY_VERIFY(form->isFullScreen());
        const QRect screen = form->screen()->geometry();
        QTRY_COMPARE(form->size(), screen.size());
        const int percent = form->zoom().percent();
        QCOMPARE(percent, form->zoom().largestOffered());
        QVERIFY(!form->zoom().offered(Zoom::steps().value(Zoom::steps().indexOf(percent) + 1, 0)));
        const qreal scale = percent / 100.0;
        QCOMPARE(grid()->x(), (screen.width() - qRound(523 * scale)) / 2 + qRound(32 * scale));
        QCOMPARE(grid()->width(), qRound(465 * scale));

        recorder.onPause = [&](int) {
            if (recorder.pauses.size() == 3)
                QTest::keyClick(form.get(), Qt::Key_Escape);
        };
        startRun();
        finishRun(form->player());
        QVERIFY(form->zoom().isFullScreen());
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(!form->zoom().isFullScreen());
        QTRY_COMPARE(form->geometry().size(), normal.size());
        QCOMPARE(grid()->geometry(), QRect(32, 204, 465, 263));
    }

    // The zoom and the place come back from the settings, the zoom no larger than the screen
    // holds; a place off every screen is left for the centre of the window's screen.
    void settingsComeBack_data() {
        QTest::addColumn<QPoint>("saved");
        QTest::addColumn<bool>("kept");
        QTest::newRow("on the screen") << QPoint(20, 30) << true;
        QTest::newRow("off every screen") << QPoint(5000, 4000) << false;
        QTest::newRow("above the screen") << QPoint(20, -200) << false;
        QTest::newRow("past the screen's far corner") << QPoint(-150, -40) << true;
    }
    void settingsComeBack() {
        QFETCH(QPoint, saved);
        QFETCH(bool, kept);
        // A place given from the far corner, as the negative numbers say.
        if (saved.x() < 0)
            saved += form->screen()->availableGeometry().bottomRight();
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        form->zoom().setPercent(150);
        form->move(saved);
        Remembered::save(*form, settings);
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("window/zoom")).toInt(), 150);

        closeWindow();
        form = std::make_unique<MainWindow>();
        Remembered::restore(*form, settings);
        QCOMPARE(form->zoom().percent(), std::min(150, form->zoom().largestOffered()));
        const QRect room = form->screen()->availableGeometry();
        const QRect outer(form->pos(), form->size() + QSize(16, 39)); // a frame not yet drawn
        QVERIFY(room.contains(outer) || outer.topLeft() == room.topLeft());
        if (!kept)
            QCOMPARE(form->pos(), room.center() - form->rect().center());
        else if (room.contains(QRect(saved, outer.size())))
            QCOMPARE(form->pos(), saved);
    }

    // The settings are kept under the program's own name in every language; what an earlier
    // version kept under no maker's name is taken over once, and its place never written.
    void settingsLiveUnderTheProgramsName() {
#ifdef Q_OS_WIN
        // Windows keeps them in the registry, which no folder stands in for: its key is named
        // after the program; the taking over is the same code as below.
        QCOMPARE(Remembered::open()->fileName(),
                 QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Тарвелин\\Тарвелин"));
        return;
#endif
        QTemporaryDir dir;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        const auto earlier = [] {
            return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                               QStringLiteral("Unknown Organization"),
                                               QCoreApplication::applicationName());
        };
        earlier()->setValue(QStringLiteral("window/zoom"), 125);
        {
            const auto settings = Remembered::open();
            QCOMPARE(settings->fileName(), dir.filePath(QStringLiteral("Тарвелин/Тарвелин.conf")));
            QCOMPARE(settings->value(QStringLiteral("window/zoom")).toInt(), 125);
            Remembered::save(*form, *settings);
        }
        earlier()->setValue(QStringLiteral("window/zoom"), 200);
        QCOMPARE(Remembered::open()->value(QStringLiteral("window/zoom")).toInt(), 100);
        QCOMPARE(earlier()->value(QStringLiteral("window/position")), QVariant());
    }

    // TARVELIN_ZOOM zooms one start and is not kept.
    void zoomForOneStartIsNotKept() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("window/zoom"), 200);
        qputenv("TARVELIN_ZOOM", "125");
        const auto unset = qScopeGuard([] { qunsetenv("TARVELIN_ZOOM"); });
        Remembered::restore(*form, settings);
        Remembered::save(*form, settings);
        QCOMPARE(settings.value(QStringLiteral("window/zoom")).toInt(), 200);

        // Above what the screen holds, the narration line says which step was taken.
        qputenv("TARVELIN_ZOOM", "300");
        closeWindow();
        QVERIFY(openWindow());
        Remembered::restore(*form, settings);
        const int largest = form->zoom().largestOffered();
        QVERIFY(largest < 300);
        QCOMPARE(form->zoom().percent(), largest);
        QCOMPARE(caption("Narration"),
                 QStringLiteral("Масштаб 300 % не поместится на экране: взят %1 %").arg(largest));
    }
};

QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
