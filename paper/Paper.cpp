#include "Paper.h"

#include "cipher/Printable.h"
#include "cipher/Script.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The words that paper shares, in the interface's language.
struct PaperWords {
    Q_DECLARE_TR_FUNCTIONS(Paper)
};

} // namespace

namespace Paper {

QString commandName(const Script &script) {
    return script.command() == Command::Encrypt ? PaperWords::tr("Шифрование")
                                                : PaperWords::tr("Расшифрование");
}

QString title(const Script &script) {
    const QString key = script.keyed()
                            ? PaperWords::tr("ключ %1").arg(Printable::quoted(script.key()))
                            : PaperWords::tr("без ключа");
    return PaperWords::tr("%1, %2, таблица %3 × %4 (ширина × высота)")
        .arg(commandName(script), key)
        .arg(script.width())
        .arg(script.height());
}

QString cannotWrite(const QString &path, const QString &reason) {
    if (path == QLatin1String("-"))
        return PaperWords::tr("Не удаётся записать на стандартный вывод: %1.").arg(reason);
    return QCoreApplication::translate("Paper", "Не удаётся записать «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace Paper
