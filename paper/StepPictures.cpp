#include "StepPictures.h"

#include "ViewWalk.h"

#include "cipher/Script.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <cerrno>

namespace {

constexpr int kScale = 2;

// The pictures' words, in the interface's language.
struct StepPicturesWords {
    Q_DECLARE_TR_FUNCTIONS(StepPictures)
};

} // namespace

namespace Paper {

QStringList stepPictures(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("step-*")}, QDir::AllEntries | QDir::System |
                                                                  QDir::Hidden |
                                                                  QDir::NoDotAndDotDot);
}

QString picturesInTheWay(const QString &folder) {
    if (stepPictures(folder).isEmpty())
        return QString();
    return StepPicturesWords::tr(
               "В папке «%1» уже есть картинки шагов: выберите другую папку или удалите их.")
        .arg(QDir::toNativeSeparators(folder));
}

bool drawStepPictures(std::shared_ptr<const Script> script, const PictureSink &sink,
                      const Progress &progress) {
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
    for (;;) {
        if (progress.cancelled())
            return false;
        if (!walk.next())
            return true;
        QPainter painter(&image);
        GridPainter::paint(painter, QPointF(0, 0), walk.picture(), style);
        painter.end();
        const qint64 first = walk.first();
        const qint64 last = walk.last();
        const QString name =
            last > first ? QStringLiteral("step-%1-%2.png").arg(numbered(first), numbered(last))
                         : QStringLiteral("step-%1.png").arg(numbered(first));
        if (!sink(name, image))
            return false;
        progress.report(int(last), int(steps));
    }
}

QString writeStepPictures(std::shared_ptr<const Script> script, const QString &folder,
                          const Progress &progress, QStringList *written) {
    if (folder.isEmpty())
        return cannotWrite(folder, Files::reason(ENOENT));
    if (const int error = Files::makePath(folder))
        return cannotWrite(folder, Files::reason(error));
    if (const QString inTheWay = picturesInTheWay(folder); !inTheWay.isEmpty())
        return inTheWay;
    const QDir dir(folder);
    QStringList made;
    QString failure;
    const auto save = [&](const QString &name, const QImage &image) {
        const QString path = dir.filePath(name);
        Files::SystemFile file;
        if (file.create(path)) {
            made.append(path);
            if (image.save(&file, "PNG") && file.finish(false))
                return true;
        }
        failure = cannotWrite(path, Files::reason(file.error() != 0 ? file.error() : EIO)) +
                  QLatin1Char(' ') +
                  StepPicturesWords::tr("Картинки шагов не сохранены: ни одной из них в папке не "
                                        "осталось.");
        return false;
    };
    if (!drawStepPictures(std::move(script), save, progress)) {
        Files::removeAll(made);
        return failure;
    }
    if (written)
        *written = made;
    return QString();
}

} // namespace Paper
