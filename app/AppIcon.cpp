#include "AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

constexpr std::array<int, 7> kSides = {16, 24, 32, 48, 64, 128, 256};

// Reads each size of the padlock from the resources only when something asks for it: the
// platform takes the one or two sizes it shows, and no other is ever decoded.
class PadlockEngine : public QIconEngine {
public:
    QIconEngine *clone() const override { return new PadlockEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kSides)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        const int side = kSides[nearest(size)];
        return QSize(side, side).boundedTo(size);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override {
        const size_t index = nearest(size);
        QPixmap &drawn = m_pixmaps[index];
        if (drawn.isNull())
            drawn.load(QStringLiteral(":/icons/tarvelin-%1.png").arg(kSides[index]));
        // Never larger than asked, as an icon's pixmaps go.
        return drawn.width() > size.width() || drawn.height() > size.height()
                   ? drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                   : drawn;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    // The smallest drawing at least as large as the request, or the largest there is.
    static size_t nearest(const QSize &size) {
        const int wanted = std::max(size.width(), size.height());
        for (size_t i = 0; i < kSides.size(); ++i)
            if (kSides[i] >= wanted)
                return i;
        return kSides.size() - 1;
    }

    std::array<QPixmap, kSides.size()> m_pixmaps;
};

} // namespace

QIcon appIcon() {
    // The drawings are resources of a static library, which a program takes in only when told.
    Q_INIT_RESOURCE(icons);
    return QIcon(new PadlockEngine);
}
