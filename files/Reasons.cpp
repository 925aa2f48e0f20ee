#include "Files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>

// Why a file could not be read or written, in the user's words.
namespace {

// The reasons' words, in the interface's language.
struct FilesWords {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

// Whether the system's words are in a language that writes a sentence's second word lower-case,
// as English and Russian do; the C locale speaks English.
bool lowerCaseAfterTheStart() {
    const QString language = QLocale::system().uiLanguages().value(0);
    return language.isEmpty() || language == QLatin1String("C") ||
           language.startsWith(QLatin1String("en")) || language.startsWith(QLatin1String("ru"));
}

} // namespace

namespace Files {

QString reason(int error, Use use) {
    switch (error) {
    case ENOENT:
        return use == Use::Reading ? FilesWords::tr("такого файла нет")
                                   : FilesWords::tr("нет такой папки");
    case ENOTDIR:
        return FilesWords::tr("на его пути стоит файл, а не папка");
    case EACCES:
    case EPERM:
        return FilesWords::tr("нет доступа");
#ifdef EROFS
    case EROFS:
        return FilesWords::tr("диск только для чтения");
#endif
    case ENOSPC:
        return FilesWords::tr("на диске нет места");
#ifdef EDQUOT
    case EDQUOT:
        return FilesWords::tr("квота диска исчерпана");
#endif
    case EFBIG:
        return FilesWords::tr("файл стал бы слишком большим");
    case EINVAL:
#ifdef EILSEQ
    case EILSEQ:
#endif
        return FilesWords::tr("система не принимает такое имя");
    case ENAMETOOLONG:
        return FilesWords::tr("имя слишком длинное");
    case EISDIR:
        return FilesWords::tr("это папка");
    case EEXIST:
        return FilesWords::tr("это имя уже занято");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return FilesWords::tr("файл занят другой программой");
    case EPIPE:
        return FilesWords::tr("канал закрыт с читающей стороны");
    case ENXIO:
    case ENODEV:
        return FilesWords::tr("устройства нет");
    case EIO:
        return FilesWords::tr("ошибка ввода-вывода");
    default:
        return inSentence(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString inSentence(QString words) {
    words = words.trimmed();
    while (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    // A first word in capitals past its first letter, or of one letter, is a name: "I/O error".
    const QStringView first = QStringView(words).left(words.indexOf(QLatin1Char(' ')));
    const bool name = first.size() < 2 || std::any_of(first.begin() + 1, first.end(),
                                                      [](QChar unit) { return !unit.isLower(); });
    if (!name && words[0].isUpper() && lowerCaseAfterTheStart())
        words[0] = words[0].toLower();
    return words;
}

QString protectedFile(const QString &name) {
    const QFileInfo info(name);
    if (info.isFile() && !info.isWritable())
        return FilesWords::tr("файл защищён от записи");
    return QString();
}

} // namespace Files
