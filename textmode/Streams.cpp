#include "Streams.h"

#include "Console.h"
#include "Words.h"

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
    const QFileInfo info(file);
    input->setFileName(file);
    if (!info.exists())
        error = Say::tr("Не удаётся прочитать файл «%1»: такого файла нет.").arg(file);
    else if (info.isDir())
        error = Say::tr("Не удаётся прочитать файл «%1»: это папка.").arg(file);
    else if (!input->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        error = Say::tr("Не удаётся прочитать файл «%1»: нет доступа.").arg(file);
    return error.isEmpty() ? std::move(input) : nullptr;
}

QString readError(const QString &file, const QIODevice &device) {
    if (isStandardInput(file))
        return standardInputError(Closed());
    return Say::tr("Не удаётся прочитать файл «%1»: %2.").arg(file, device.errorString());
}

std::optional<QByteArray> readAll(QIODevice &device) {
    QByteArray all;
    for (;;) {
        const qsizetype size = all.size();
        all.resize(size + kPiece);
        const qint64 got = device.read(all.data() + size, kPiece);
        if (got < 0)
            return std::nullopt;
        all.resize(size + got);
        if (got == 0)
            return all;
    }
}

std::unique_ptr<QTemporaryFile> spool(QIODevice &device, const QString &file, QString &error) {
    auto copy = std::make_unique<QTemporaryFile>();
    if (!copy->open()) {
        error = Say::tr("Не удаётся создать временный файл для текста в папке «%1»: %2.")
                    .arg(QDir::tempPath(), copy->errorString());
        return nullptr;
    }
    const auto unwritten = [&] {
        error = Say::tr("Не удаётся записать текст во временный файл «%1»: %2.")
                    .arg(copy->fileName(), copy->errorString());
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
    makeBinary(stderr);
    const QByteArray line = message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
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
    const char *data = m_buffer.constData();
    qsizetype left = m_fill;
    m_fill = 0;
    while (left > 0 && !failed()) {
#ifdef Q_OS_WIN
        const int sent = _write(1, data, unsigned(left));
#else
        const ssize_t sent = ::write(1, data, size_t(left));
#endif
        if (sent < 0) {
            if (errno != EINTR)
                m_error = errno;
            continue;
        }
        data += sent;
        left -= sent;
        m_written += sent;
    }
    return !failed();
}

bool Output::finish() {
    if (!flush())
        return false;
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
    QString reason;
    switch (m_error) {
    case EPIPE:
        reason = Say::tr("канал закрыт с читающей стороны");
        break;
    case ENOSPC:
        reason = Say::tr("на диске нет места");
        break;
#ifdef EDQUOT
    case EDQUOT:
        reason = Say::tr("квота диска исчерпана");
        break;
#endif
    case EFBIG:
        reason = Say::tr("файл стал бы слишком большим");
        break;
    case EBADF:
        reason = Say::tr("он закрыт");
        break;
    case EIO:
        reason = Say::tr("ошибка ввода-вывода");
        break;
    default:
        reason = Say::tr("системная ошибка %1").arg(m_error);
    }
    return Say::tr("Не удаётся записать результат на стандартный вывод: %1.").arg(reason);
}

} // namespace Streams
