#include "StepPictures.h"

#include "RunCamera.h"

#include <QDir>
#include <QPixmap>

#include <algorithm>

namespace Paper {

QString writeStepPictures(const Script &script, const GridLook &look, const QString &folder) {
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return QStringLiteral("Не удаётся создать папку «%1».").arg(folder);
    const int digits = std::max(3, int(QString::number(RunCamera::viewCount(script)).size()));
    RunCamera camera(script, look);
    for (int number = 1; camera.next(); ++number) {
        const QString name =
            QStringLiteral("step-%1.png").arg(number, digits, 10, QLatin1Char('0'));
        if (!camera.grid().grab().save(dir.filePath(name), "PNG"))
            return QStringLiteral("Не удаётся записать картинку «%1».").arg(dir.filePath(name));
    }
    return QString();
}

} // namespace Paper
