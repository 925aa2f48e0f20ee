#include "Words.h"

#include "Russian.h"

#include "i18n/Language.h"

QString Say::counted(qint64 n, const char *one, const char *few, const char *many) {
    const char *form = Language::current() == Language::Choice::English
                           ? (n == 1 ? one : many)
                           : Russian::agreeing(n, one, few, many);
    return QString::number(n) + QLatin1Char(' ') + tr(form);
}

QString Say::characters(qint64 n) {
    return counted(n, QT_TRANSLATE_NOOP("TextMode", "знак"), QT_TRANSLATE_NOOP("TextMode", "знака"),
                   QT_TRANSLATE_NOOP("TextMode", "знаков"));
}
