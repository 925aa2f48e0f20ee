#include "Faces.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace {

const QHash<QString, QStringList> kSubstitutes = {
    {QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
    {QStringLiteral("Georgia"),
     {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")}},
    {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
};

// The installed face that draws the design's one: itself, or its first installed substitute.
// Paper may ask from a thread of its own.
QString installedFace(const QString &designFamily) {
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(designFamily);
    if (known != resolved.constEnd())
        return *known;
    // The families the system really has, not the names its font configuration answers to.
    const QStringList installed = QFontDatabase::families();
    QString face = designFamily;
    if (!installed.contains(designFamily)) {
        for (const QString &substitute : kSubstitutes.value(designFamily)) {
            if (installed.contains(substitute)) {
                face = substitute;
                break;
            }
        }
    }
    resolved.insert(designFamily, face);
    return face;
}

} // namespace

namespace Faces {

QFont font(const QString &designFamily, int pixels) {
    QFont font(installedFace(designFamily));
    font.setPixelSize(pixels);
    return font;
}

} // namespace Faces
