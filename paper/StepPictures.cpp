#include "StepPictures.h"

#include "ViewWalk.h"

#include "cipher/Script.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

constexpr int kScale = 2;

// The pictures' words, in the interface's language.
struct StepPicturesWords {
    Q_DECLARE_TR_FUNCTIONS(StepPictures)
};

} // namespace

namespace Paper {

QStringList stepPictures(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("step-*.png")}, QDir::Files);
}

QString picturesInTheWay(const QString &folder) {
    if (stepPictures(folder).isEmpty())
        return QString();
    return StepPicturesWords::tr(
               "В папке «%1» уже есть картинки шагов: выберите другую папку или удалите их.")
        .arg(QDir::toNativeSeparators(folder));
}

QString writeStepPictures(std::shared_ptr<const Script> script, const QString &folder,
                          const Job &job) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.mkpath(QStringLiteral(".")))
        return cannotWrite(folder, StepPicturesWords::tr("папку не создать"));
    if (const QString inTheWay = picturesInTheWay(folder); !inTheWay.isEmpty())
        return inTheWay;
    const qint64 steps = ViewWalk::stepCount(*script);
    const int digits = std::max(3, int(QString::number(steps).size()));
    const auto numbered = [&](qint64 number) {
        return QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0'));
    };
    ViewWalk walk(script);
    const GridStyle style = GridStyle::window();
    QImage image((GridPainter::size(walk.picture(), style) * kScale).toSize(),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(kScale);
    QStringList written;
    const auto giveUp = [&](const QString &error) {
        for (const QString &name : written)
            QFile::remove(dir.filePath(name));
        return error;
    };
    for (;;) {
        if (job.cancelled())
            return giveUp(QString());
        if (!walk.next())
            break;
        QPainter painter(&image);
        GridPainter::paint(painter, QPointF(0, 0), walk.picture(), style);
        painter.end();
        const qint64 first = walk.first();
        const qint64 last = walk.last();
        const QString name =
            last > first ? QStringLiteral("step-%1-%2.png").arg(numbered(first), numbered(last))
                         : QStringLiteral("step-%1.png").arg(numbered(first));
        OutputFile file(dir.filePath(name));
        if (!file.open() || !image.save(&file.device(), "PNG") || !file.commit())
            return giveUp(cannotWrite(dir.filePath(name), file.error()));
        written.append(name);
        job.report(int(last), int(steps));
    }
    return QString();
}

} // namespace Paper
