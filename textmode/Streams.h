#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QFile;
class QIODevice;
class QTemporaryFile;

// The text mode's input and output, byte for byte: no line ends are translated on any system.
namespace Streams {

// The size of a read or a write: large enough that the system is asked seldom, small enough that
// the buffers stay cheap to touch.
constexpr qsizetype kPiece = qsizetype(1) << 18;

// Standard streams that were closed when the program started.
struct Closed {
    bool input = false;
    bool output = false;
};

// Opens each closed standard stream on the null device, so that no file the program opens takes
// its place, and lets a write into a pipe that nobody reads fail as a write rather than end the
// program; gives which streams were closed. Called before anything else is opened.
Closed prepare();

// The text's source: `file`, or standard input when it is empty or "-"; nothing, with the reason
// in `error`, when it cannot be read.
std::unique_ptr<QFile> open(const QString &file, const Closed &closed, QString &error);

// Why the source `file` could not be read on.
QString readError(const QString &file, const QIODevice &device);

// The rest of `device` in a temporary file, read from its start; nothing, with the reason in
// `error`, when it cannot be read or the copy cannot be written.
std::unique_ptr<QTemporaryFile> spool(QIODevice &device, const QString &file, QString &error);

// A line on standard error.
void complain(const QString &message);

// Why the result could not be written on standard output, for the system's `reason`.
QString resultNotWritten(const QString &reason);

// Standard output, written in pieces of kPiece bytes, or held whole once hold() is called, for a
// group of outputs that it stands or falls with. The first write that fails ends all writing, and
// its reason is kept.
class Output {
public:
    explicit Output(bool closed);
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    // A place for `size` more bytes, which the caller writes up to the end it gives `advance`.
    uchar *room(qsizetype size);
    void advance(const uchar *end);
    void write(const QByteArray &bytes);

    // Keeps what is written from now on, for held().
    void hold() { m_holding = true; }
    bool holding() const { return m_holding; }
    QByteArray held() const { return m_held; }

    // Writes what is held and closes standard output; when holding, only keeps it.
    bool finish();

    bool failed() const { return m_error != 0; }
    // Why a write failed, one line in the interface's language.
    QString error() const;
    // The bytes that have gone out.
    qint64 written() const { return m_written; }

private:
    bool flush();

    QByteArray m_buffer;
    qsizetype m_fill = 0;
    qint64 m_written = 0;
    bool m_holding = false;
    QByteArray m_held;
    int m_error = 0; // the errno of the failed write
};

} // namespace Streams
