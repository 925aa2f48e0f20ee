#include "BuildInfo.h"
#include "app/StartUp.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QTest>

#include <cmath>

namespace {

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), as WCAG counts it.
double contrast(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// What start-up sets for the whole program: its names, its dark look and its icon.
class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { startUp(*qApp); }

    void namesTheProgram() {
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Тарвелин"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral(TARVELIN_VERSION));
    }

    // The banners are drawn on #252525: the window's background is the same, so they sit on it.
    void windowBackgroundIsTheBannersFill() {
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x25, 0x25, 0x25));
    }

    // Every text the palette draws stands 4.5:1 from its surface, in every state. (The banners'
    // texts are drawn in colours of their own and are not the palette's.)
    void paletteTextsStandOut_data() {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QPalette::ColorGroup>("group");
        QTest::addColumn<QPalette::ColorRole>("text");
        QTest::addColumn<QPalette::ColorRole>("surface");
        const QByteArray all;
        const auto A = QPalette::Active;
        const auto D = QPalette::Disabled;
        QTest::newRow("caption") << all << A << QPalette::WindowText << QPalette::Window;
        QTest::newRow("field") << all << A << QPalette::Text << QPalette::Base;
        QTest::newRow("button") << all << A << QPalette::ButtonText << QPalette::Button;
        QTest::newRow("hint") << all << A << QPalette::PlaceholderText << QPalette::Base;
        QTest::newRow("selection") << all << A << QPalette::HighlightedText << QPalette::Highlight;
        QTest::newRow("tool tip") << all << A << QPalette::ToolTipText << QPalette::ToolTipBase;
        QTest::newRow("link") << all << A << QPalette::Link << QPalette::Window;
        QTest::newRow("bright on a button") << all << A << QPalette::BrightText << QPalette::Button;
        QTest::newRow("disabled caption") << all << D << QPalette::WindowText << QPalette::Window;
        QTest::newRow("disabled field") << all << D << QPalette::Text << QPalette::Base;
        QTest::newRow("disabled button") << all << D << QPalette::ButtonText << QPalette::Button;
        QTest::newRow("disabled selection")
            << all << D << QPalette::HighlightedText << QPalette::Highlight;
        QTest::newRow("inactive selection")
            << all << QPalette::Inactive << QPalette::HighlightedText << QPalette::Highlight;
        QTest::newRow("grid cell")
            << QByteArray("QTableView") << A << QPalette::Text << QPalette::Base;
    }
    void paletteTextsStandOut() {
        QFETCH(QByteArray, className);
        QFETCH(QPalette::ColorGroup, group);
        QFETCH(QPalette::ColorRole, text);
        QFETCH(QPalette::ColorRole, surface);
        const QPalette palette = className.isEmpty() ? QApplication::palette()
                                                     : QApplication::palette(className.constData());
        const double ratio = contrast(palette.color(group, text), palette.color(group, surface));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio, 'f', 2)));
    }

    // The empty fields and the grid show their edge at 3:1 or more from the window, on every side,
    // at the scales of Windows' and Linux' displays: the fractional ones round a widget's place
    // to whole pixels, and a line between pixels would be covered by the field's inside.
    void fieldsAndGridShowTheirEdge_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("scale");
        const char *const names[][2] = {{"source", "Normal_str"},
                                        {"key", "encode_key"},
                                        {"grid", "Setka"},
                                        {"cryptogram", "Shifr_str"},
                                        {"key of the cryptogram", "decode_key"}};
        for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
            for (const auto &name : names)
                QTest::addRow("%s at %d %%", name[0], int(scale * 100))
                    << QString::fromLatin1(name[1]) << scale;
        }
    }
    void fieldsAndGridShowTheirEdge() {
        QFETCH(QString, name);
        QFETCH(qreal, scale);
        MainWindow form;
        QImage image(form.size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        form.render(&image);
        const QRect place = form.findChild<QWidget *>(name)->geometry();
        const QColor window = QApplication::palette().color(QPalette::Window);
        const QPoint middle = place.center();
        // The device pixels that a logical one covers, along x or y.
        const auto covered = [scale](int logical) {
            return std::make_pair(int(std::floor(logical * scale)),
                                  int(std::ceil((logical + 1) * scale)) - 1);
        };
        const auto seen = [&](const QPoint &edge, bool across) {
            const int fixed = int(std::floor((across ? edge.y() : edge.x()) * scale + scale / 2));
            const auto [first, last] = covered(across ? edge.x() : edge.y());
            double best = 0;
            for (int at = first; at <= last; ++at) {
                const QPoint pixel = across ? QPoint(at, fixed) : QPoint(fixed, at);
                best = std::max(best, contrast(image.pixelColor(pixel), window));
            }
            return best;
        };
        const struct {
            QPoint edge;
            bool across; // whether the edge is a column of pixels
        } edges[] = {{QPoint(place.left(), middle.y()), true},
                     {QPoint(place.right(), middle.y()), true},
                     {QPoint(middle.x(), place.top()), false},
                     {QPoint(middle.x(), place.bottom()), false}};
        for (const auto &side : edges) {
            const double ratio = seen(side.edge, side.across);
            QVERIFY2(ratio >= 3, qPrintable(QStringLiteral("%1 at (%2, %3)")
                                                .arg(ratio, 0, 'f', 2)
                                                .arg(side.edge.x())
                                                .arg(side.edge.y())));
        }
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
