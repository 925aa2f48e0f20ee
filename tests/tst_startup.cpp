#include "app/StartUp.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QTest>

// What start-up sets for the whole program: its names, its dark look and its icon.
class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { startUp(*qApp); }

    void namesTheProgram() {
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Тарвелин"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral("3.0.0.0"));
    }

    // The banners are drawn on #252525: the window's background is the same, so they sit on it.
    void windowBackgroundIsTheBannersFill() {
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x25, 0x25, 0x25));
    }

    void iconHasEverySizeAndDrawsEach() {
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{
                     {16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
        for (const int side : {16, 20, 48, 256, 512}) {
            const QPixmap pixmap = icon.pixmap(QSize(side, side));
            QCOMPARE(pixmap.size(), QSize(side, side).boundedTo(QSize(256, 256)));
            // The padlock's middle is opaque, its corner transparent.
            const QImage image = pixmap.toImage();
            QVERIFY(image.pixelColor(image.width() / 2, image.height() * 2 / 3).alpha() > 200);
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        }
    }
};

QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
