// Draws the program's icon, a closed red padlock with a silver shackle on a transparent
// background, into app/icons/ at every size the program and the desktop use.
//
//     cmake --build build --target tarvelin_make_icons && build/tools/tarvelin_make_icons app/icons
//     convert app/icons/tarvelin-{16,24,32,48,64,128,256}.png app/icons/tarvelin.ico
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cstdio>

namespace {

QPixmap padlock(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    // The shackle: a silver arch whose two legs enter the body.
    QPen shackle(QColor(0xc8, 0xcc, 0xd2), s * 0.11, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(shackle);
    painter.setBrush(Qt::NoBrush);
    const QRectF arch(s * 0.27, s * 0.08, s * 0.46, s * 0.50);
    QPainterPath path;
    path.moveTo(arch.left(), s * 0.50);
    path.lineTo(arch.left(), arch.center().y());
    path.arcTo(arch, 180, -180);
    path.lineTo(arch.right(), s * 0.50);
    painter.drawPath(path);

    // The body: a red rounded block with a dark keyhole.
    const QRectF body(s * 0.14, s * 0.44, s * 0.72, s * 0.50);
    QLinearGradient red(body.topLeft(), body.bottomLeft());
    red.setColorAt(0, QColor(0xe0, 0x2a, 0x3c));
    red.setColorAt(1, QColor(0x8e, 0x10, 0x20));
    painter.setPen(QPen(QColor(0x5c, 0x08, 0x12), std::max(1.0, s * 0.02)));
    painter.setBrush(red);
    painter.drawRoundedRect(body, s * 0.08, s * 0.08);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x06, 0x0c));
    const QPointF hole(s * 0.5, s * 0.64);
    painter.drawEllipse(hole, s * 0.06, s * 0.06);
    painter.drawRect(QRectF(hole.x() - s * 0.025, hole.y(), s * 0.05, s * 0.16));
    return pixmap;
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path =
            QStringLiteral("%1/tarvelin-%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!padlock(size).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
