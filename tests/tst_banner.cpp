#include "window/Banner.h"

#include <QSignalSpy>
#include <QTest>

class BannerTest : public QObject {
    Q_OBJECT

private slots:
    void keysOpenItWhenFocused_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << true;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << false;
    }
    void keysOpenItWhenFocused() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        Banner banner;
        banner.resize(120, 20);
        banner.setFocusPolicy(Qt::StrongFocus);
        banner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&banner));
        QSignalSpy clicked(&banner, &Banner::clicked);
        QTest::keyClick(&banner, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicked.size(), opens ? 1 : 0);
    }

    void focusShowsAFrame() {
        Banner banner;
        banner.resize(120, 20);
        banner.setFocusPolicy(Qt::StrongFocus);
        banner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&banner));
        banner.draw(QStringLiteral("credit"), Qt::white);
        banner.clearFocus();
        const QImage unfocused = banner.grab().toImage();
        banner.activateWindow();
        banner.setFocus();
        QTRY_VERIFY(banner.hasFocus());
        QVERIFY(banner.grab().toImage() != unfocused);
        banner.clearFocus();
        QCOMPARE(banner.grab().toImage(), unfocused);
    }
};

QTEST_MAIN(BannerTest)
#include "tst_banner.moc"
