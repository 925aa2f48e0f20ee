#include "Fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

void installFonts() {
    const QString wineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")) && QFile::exists(wineTahoma))
        QFontDatabase::addApplicationFont(wineTahoma);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Georgia"), {QStringLiteral("DejaVu Serif"),
                                                           QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
