#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef Q_OS_WIN
#include <direct.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// A piece of writes held before they go to the system.
constexpr qsizetype kPiece = qsizetype(1) << 16;

// Whether the system takes `name` for a path at all. Windows takes none with a control character
// or one of <>:"|?* past its drive: a colon there would name a stream of another file.
bool isName(const QString &name) {
#ifdef Q_OS_WIN
    QStringView rest(name);
    if (rest.startsWith(u"\\\\?\\"))
        rest = rest.mid(4);
    if (rest.size() >= 2 && rest[1] == u':')
        rest = rest.mid(2);
    return std::none_of(rest.begin(), rest.end(), [](QChar unit) {
        return unit.unicode() < 0x20 || QStringView(u"<>:\"|?*").contains(unit);
    });
#else
    Q_UNUSED(name);
    return true;
#endif
}

#ifdef Q_OS_WIN
const wchar_t *native(const QString &name, QString &keep) {
    keep = QDir::toNativeSeparators(name);
    return reinterpret_cast<const wchar_t *>(keep.utf16());
}
#else
QByteArray native(const QString &name) {
    return QFile::encodeName(name);
}
#endif

#ifdef Q_OS_WIN
// Windows' reason as errno's value.
int systemError(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_INVALID_NAME:
        return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    default:
        return EIO;
    }
}
#endif

} // namespace

namespace Files {

int makePath(const QString &path) {
    if (!isName(path))
        return EINVAL;
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const QFileInfo info(clean);
    if (info.isDir())
        return 0;
    if (info.exists())
        return ENOTDIR;
    const QString parent = info.path();
    if (parent != clean) {
        if (const int error = makePath(parent))
            return error;
    }
#ifdef Q_OS_WIN
    QString keep;
    const int made = _wmkdir(native(clean, keep));
#else
    const int made = ::mkdir(native(clean).constData(), 0777);
#endif
    if (made == 0 || (errno == EEXIST && QFileInfo(clean).isDir()))
        return 0;
    return errno;
}

int replace(const QString &from, const QString &to) {
    if (!isName(to))
        return EINVAL;
#ifdef Q_OS_WIN
    QString keepFrom;
    QString keepTo;
    if (MoveFileExW(native(from, keepFrom), native(to, keepTo),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return systemError(GetLastError());
#else
    struct stat standing {};
    if (::stat(native(to).constData(), &standing) == 0 && S_ISREG(standing.st_mode))
        ::chmod(native(from).constData(), standing.st_mode & 07777);
    return ::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
#endif
}

QString besideName(const QString &name) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString aside = name + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        aside += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    return aside;
}

int keepAside(const QString &name, QString &kept) {
    for (int tries = 0; tries < 100; ++tries) {
        const QString aside = besideName(name);
#ifdef Q_OS_WIN
        QString keepFrom;
        QString keepTo;
        if (MoveFileExW(native(name, keepFrom), native(aside, keepTo), MOVEFILE_WRITE_THROUGH)) {
            kept = aside;
            return 0;
        }
        const int error = systemError(GetLastError());
#else
        if (::link(native(name).constData(), native(aside).constData()) == 0 ||
            (errno != EEXIST &&
             ::rename(native(name).constData(), native(aside).constData()) == 0)) {
            kept = aside;
            return 0;
        }
        const int error = errno;
#endif
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

int replaceable(const QString &name) {
#ifdef Q_OS_WIN
    QString keep;
    const HANDLE handle = CreateFileW(native(name, keep), DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return 0;
    }
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : systemError(error);
#else
    Q_UNUSED(name);
    return 0;
#endif
}

void removeAll(const QStringList &paths) {
    for (const QString &path : paths)
        QFile::remove(path);
}

int writeAll(int descriptor, const char *data, qint64 size, qint64 *written) {
    while (size > 0) {
#ifdef Q_OS_WIN
        const int sent = _write(descriptor, data, unsigned(std::min<qint64>(size, kPiece)));
#else
        const ssize_t sent = ::write(descriptor, data, size_t(size));
#endif
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0)
            return errno;
        if (sent == 0)
            return EIO;
        data += sent;
        size -= sent;
        if (written)
            *written += sent;
    }
    return 0;
}

std::optional<QByteArray> readAll(QIODevice &device, qint64 most) {
    QByteArray bytes;
    for (;;) {
        const qsizetype size = bytes.size();
        const qint64 wanted = most < 0 ? kPiece : std::min<qint64>(kPiece, most + 1 - size);
        if (wanted <= 0)
            return bytes;
        bytes.resize(size + qsizetype(wanted));
        const qint64 got = device.read(bytes.data() + size, wanted);
        if (got < 0)
            return std::nullopt;
        bytes.resize(size + qsizetype(got));
        if (got == 0)
            return bytes;
    }
}

bool sameFile(const QString &one, const QString &other) {
    const auto identity = [](const QString &name) -> std::optional<std::pair<quint64, quint64>> {
#ifdef Q_OS_WIN
        QString keep;
        const HANDLE handle = CreateFileW(
            native(name, keep), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return std::nullopt;
        BY_HANDLE_FILE_INFORMATION information{};
        const bool known = GetFileInformationByHandle(handle, &information);
        CloseHandle(handle);
        if (!known)
            return std::nullopt;
        return std::pair(quint64(information.dwVolumeSerialNumber),
                         (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow);
#else
        struct stat status {};
        if (::stat(native(name).constData(), &status) != 0)
            return std::nullopt;
        return std::pair(quint64(status.st_dev), quint64(status.st_ino));
#endif
    };
    const auto one_ = identity(one);
    const auto other_ = identity(other);
    if (one_ || other_)
        return one_ == other_;
    // Neither stands yet: the same name in the same folder, however it is reached.
    const auto path = [](const QString &name) {
        const QFileInfo info(name);
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return QDir(folder.isEmpty() ? info.absolutePath() : folder).filePath(info.fileName());
    };
#ifdef Q_OS_WIN
    return path(one).compare(path(other), Qt::CaseInsensitive) == 0;
#else
    return path(one) == path(other);
#endif
}

SystemFile::~SystemFile() {
    close();
}

bool SystemFile::openAs(const QString &name, int flags) {
    close();
    m_error = 0;
    m_held.clear();
    if (!isName(name))
        return failed(EINVAL);
#ifdef Q_OS_WIN
    QString keep;
    m_descriptor = _wopen(native(name, keep), flags | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                          _S_IREAD | _S_IWRITE);
#else
    m_descriptor = ::open(native(name).constData(), flags | O_WRONLY | O_CLOEXEC, 0666);
#endif
    if (m_descriptor < 0)
        return failed(errno);
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool SystemFile::create(const QString &name) {
    return openAs(name, O_CREAT | O_EXCL);
}

bool SystemFile::openExisting(const QString &name) {
    return openAs(name, 0);
}

bool SystemFile::writeOut(const char *data, qint64 size) {
    if (m_error == 0) {
        if (const int error = writeAll(m_descriptor, data, size))
            failed(error);
    }
    return m_error == 0;
}

bool SystemFile::failed(int error) {
    m_error = error;
    setErrorString(reason(error));
    return false;
}

qint64 SystemFile::writeData(const char *data, qint64 size) {
    if (m_error != 0)
        return -1;
    if (m_held.size() + size > kPiece) {
        if (!writeOut(m_held.constData(), m_held.size()))
            return -1;
        m_held.clear();
    }
    if (size >= kPiece)
        return writeOut(data, size) ? size : -1;
    m_held.append(data, qsizetype(size));
    return size;
}

qint64 SystemFile::readData(char *, qint64) {
    return -1;
}

bool SystemFile::finish(bool sync) {
    if (m_descriptor < 0)
        return false;
    writeOut(m_held.constData(), m_held.size());
    m_held.clear();
#ifdef Q_OS_WIN
    if (sync && m_error == 0 && _commit(m_descriptor) != 0)
        failed(errno);
    if (_close(m_descriptor) != 0 && m_error == 0)
        failed(errno);
#else
    // A device or a pipe cannot be put on a disk.
    if (sync && m_error == 0 && ::fsync(m_descriptor) != 0 && errno != EINVAL)
        failed(errno);
    if (::close(m_descriptor) != 0 && m_error == 0 && errno != EINTR)
        failed(errno);
#endif
    m_descriptor = -1;
    QIODevice::close();
    return m_error == 0;
}

void SystemFile::close() {
    if (m_descriptor >= 0)
        finish(false);
}

} // namespace Files
