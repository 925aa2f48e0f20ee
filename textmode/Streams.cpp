#include "Streams.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Windows turns LF into CR LF on the way out and ends input at Ctrl+Z unless told otherwise.
void makeBinary(FILE *stream) {
#ifdef Q_OS_WIN
    _setmode(_fileno(stream), _O_BINARY);
#else
    Q_UNUSED(stream);
#endif
}

void write(FILE *stream, const QByteArray &bytes) {
    makeBinary(stream);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

namespace Streams {

std::optional<QByteArray> read(const QString &file, QString &error) {
    QFile input;
    if (file.isEmpty() || file == QLatin1String("-")) {
        makeBinary(stdin);
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            error = QStringLiteral("Не удаётся прочитать стандартный ввод.");
            return std::nullopt;
        }
        return input.readAll();
    }
    const QFileInfo info(file);
    input.setFileName(file);
    if (!info.exists())
        error = QStringLiteral("Не удаётся прочитать файл «%1»: такого файла нет.").arg(file);
    else if (info.isDir())
        error = QStringLiteral("Не удаётся прочитать файл «%1»: это папка.").arg(file);
    else if (!input.open(QIODevice::ReadOnly))
        error = QStringLiteral("Не удаётся прочитать файл «%1»: нет доступа.").arg(file);
    if (!error.isEmpty())
        return std::nullopt;
    const QByteArray bytes = input.readAll();
    if (input.error() != QFileDevice::NoError) {
        error =
            QStringLiteral("Не удаётся прочитать файл «%1»: %2.").arg(file, input.errorString());
        return std::nullopt;
    }
    return bytes;
}

void writeOut(const QByteArray &bytes) {
    write(stdout, bytes);
}

void complain(const QString &message) {
    write(stderr, message.toUtf8() + '\n');
}

} // namespace Streams
