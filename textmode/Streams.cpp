#include "Streams.h"

#include "Arguments.h"
#include "Console.h"
#include "Words.h"

#include "files/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

using Streams::kPiece;

// Room past a piece for what is added before it goes out.
constexpr qsizetype kRoom = qsizetype(1) << 16;

// Windows turns LF into CR LF on the way out and ends input at Ctrl+Z unless told otherwise.
void makeBinary(FILE *stream) {
#ifdef Q_OS_WIN
    _setmode(_fileno(stream), _O_BINARY);
#else
    Q_UNUSED(stream);
#endif
}

QString standardInputError(const Streams::Closed &closed) {
    return closed.input ? Say::tr("Не удаётся прочитать стандартный ввод: он закрыт.")
                        : Say::tr("Не удаётся прочитать стандартный ввод.");
}

bool isStandardInput(const QString &file) {
    return file.isEmpty() || file == QLatin1String("-");
}

QString cannotRead(const QString &file, const QString &reason) {
    return Say::tr("Не удаётся прочитать файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(file), reason);
}

// The file `name` opened for reading: its descriptor, or -1 with errno's reason.
int openToRead(const QString &name) {
#ifdef Q_OS_WIN
    return _wopen(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(name).utf16()),
                  _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    // By the argument's own bytes, which need not be UTF-8.
    return ::open(Arguments::bytesOf(name).constData(), O_RDONLY | O_CLOEXEC);
#endif
}

bool isFolder(int descriptor) {
#ifdef Q_OS_WIN
    struct _stat64 status {};
    return _fstat64(descriptor, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFDIR;
#else
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
#endif
}

void closeDescriptor(int descriptor) {
#ifdef Q_OS_WIN
    _close(descriptor);
#else
    ::close(descriptor);
#endif
}

} // namespace

namespace Streams {

Closed prepare() {
    Closed closed;
#ifndef Q_OS_WIN
    for (const int fd : {0, 1, 2}) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number: this one, as the ones below are open.
        if (::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd)
            continue;
        if (fd == 0)
            closed.input = true;
        else if (fd == 1)
            closed.output = true;
    }
    std::signal(SIGPIPE, SIG_IGN);
#endif
    return closed;
}

std::unique_ptr<QFile> open(const QString &file, const Closed &closed, QString &error) {
    auto input = std::make_unique<QFile>();
    if (isStandardInput(file)) {
        // Typed into a console, the text is kept whole first: it ends where the user says so.
        bool unreadable = false;
        if (std::optional<QByteArray> typed = Console::typedText(unreadable)) {
            QBuffer buffer(&*typed);
            buffer.open(QIODevice::ReadOnly);
            return spool(buffer, file, error);
        }
        makeBinary(stdin);
        if (unreadable || closed.input ||
            !input->open(0, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            error = standardInputError(closed);
            return nullptr;
        }
        return input;
    }
    const int descriptor = openToRead(file);
    if (descriptor < 0) {
        const int reason = errno == EACCES && QFileInfo(file).isDir() ? EISDIR : errno;
        error = cannotRead(file, Files::reason(reason, Files::Use::Reading));
        return nullptr;
    }
    if (isFolder(descriptor)) {
        closeDescriptor(descriptor);
        error = cannotRead(file, Files::reason(EISDIR, Files::Use::Reading));
        return nullptr;
    }
    if (!input->open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
        closeDescriptor(descriptor);
        error = cannotRead(file, Files::inSentence(input->errorString()));
        return nullptr;
    }
    return input;
}

QString readError(const QString &file, const QIODevice &device) {
    if (isStandardInput(file))
        return standardInputError(Closed());
    return cannotRead(file, Files::inSentence(device.errorString()));
}

std::unique_ptr<QTemporaryFile> spool(QIODevice &device, const QString &file, QString &error) {
    auto copy = std::make_unique<QTemporaryFile>();
    if (!copy->open()) {
        error = Say::tr("Не удаётся создать временный файл для текста в папке «%1»: %2.")
                    .arg(QDir::toNativeSeparators(QDir::tempPath()),
                         Files::inSentence(copy->errorString()));
        return nullptr;
    }
    const auto unwritten = [&] {
        error = Say::tr("Не удаётся записать текст во временный файл «%1»: %2.")
                    .arg(QDir::toNativeSeparators(copy->fileName()),
                         Files::inSentence(copy->errorString()));
        return nullptr;
    };
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (;;) {
        const qint64 got = device.read(piece.data(), kPiece);
        if (got < 0) {
            error = readError(file, device);
            return nullptr;
        }
        if (got == 0)
            break;
        if (copy->write(piece.constData(), got) != got)
            return unwritten();
    }
    if (!copy->flush() || !copy->seek(0))
        return unwritten();
    return copy;
}

void complain(const QString &message) {
    const QString line = Arguments::printable(message) + QLatin1Char('\n');
    if (Console::tell(line))
        return;
    makeBinary(stderr);
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

Output::Output(bool closed)
    : m_buffer(kPiece + kRoom, Qt::Uninitialized), m_error(closed ? EBADF : 0) {
    makeBinary(stdout);
}

uchar *Output::room(qsizetype size) {
    Q_ASSERT(size <= kRoom);
    Q_UNUSED(size);
    return reinterpret_cast<uchar *>(m_buffer.data()) + m_fill;
}

void Output::advance(const uchar *end) {
    m_fill = end - reinterpret_cast<const uchar *>(m_buffer.constData());
    if (m_fill >= kPiece)
        flush();
}

void Output::write(const QByteArray &bytes) {
    for (qsizetype at = 0; at < bytes.size(); at += kRoom) {
        const qsizetype size = std::min(kRoom, bytes.size() - at);
        uchar *place = room(size);
        std::memcpy(place, bytes.constData() + at, size_t(size));
        advance(place + size);
    }
}

bool Output::flush() {
    const qsizetype fill = m_fill;
    m_fill = 0;
    if (failed())
        return false;
    if (m_holding)
        m_held.append(m_buffer.constData(), fill);
    else
        m_error = Files::writeAll(1, m_buffer.constData(), fill, &m_written);
    return !failed();
}

bool Output::finish() {
    if (!flush() || m_holding)
        return !failed();
#ifdef Q_OS_WIN
    const int closed = _close(1);
#else
    const int closed = ::close(1);
#endif
    if (closed != 0 && errno != EINTR)
        m_error = errno;
    return !failed();
}

QString Output::error() const {
    return resultNotWritten(m_error == EBADF ? Say::tr("он закрыт") : Files::reason(m_error));
}

QString resultNotWritten(const QString &reason) {
    return Say::tr("Не удаётся записать результат на стандартный вывод: %1.").arg(reason);
}

} // namespace Streams
