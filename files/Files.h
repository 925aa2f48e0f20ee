#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>

// Files as the system keeps them: written with every write checked, made new without ever
// writing through a name that stands, and the system's reasons told in the program's words.
namespace Files {

// What was asked of the file that the system refused.
enum class Use { Reading, Writing };

// Why the system refused, from errno's value (on Windows the C runtime's), as the end of a
// sentence in the interface's language, lower-case and without its full stop: the program's own
// words for what users meet (a missing folder or file, no access, a read-only disk, a full disk,
// a name the system takes for none, a device that is not there), the system's words for the
// rest.
QString reason(int error, Use use = Use::Writing);

// The system's or Qt's own words in the middle of a sentence: the first letter lower-case where
// the language of the system's words writes it so and the first word is no name (all small
// letters past its first), without a full stop at the end. No word is changed.
QString inSentence(QString words);

// Why a file that stands at `name` may not be written over, or nothing: it is write-protected.
QString protectedFile(const QString &name);

// Makes the folder `path` and those on its way that are missing: 0, or errno's value.
int makePath(const QString &path);

// Puts the file `from` in the place of `to`, over any file there, whose permissions it takes: 0,
// or errno's value.
int replace(const QString &from, const QString &to);

// A name beside `name` that no file is likely to have: "name.k3ZQ7w".
QString besideName(const QString &name);

// Keeps the file that stands at `name` under a new name beside it, given in `kept`, while a new
// one takes its place: a second link to it where the disk makes them, so that `name` stands all
// the while, else the file itself moved: 0, or errno's value.
int keepAside(const QString &name, QString &kept);

// Whether the file at `name` can be replaced now: 0, or EBUSY when another program holds it open
// so that it cannot be (Windows), EACCES when it may not be.
int replaceable(const QString &name);

// Removes each of `paths`, files that this program made.
void removeAll(const QStringList &paths);

// Writes `size` bytes of `data` to the open `descriptor`, again and again until all are taken,
// adding each piece taken to `written`: 0, or errno's value of the write that failed (EIO for one
// that takes nothing, which would never end).
int writeAll(int descriptor, const char *data, qint64 size, qint64 *written = nullptr);

// The rest of `device` up to `most` bytes and one more, so that a longer input shows, or all of
// it when `most` is negative; nothing when it cannot be read.
std::optional<QByteArray> readAll(QIODevice &device, qint64 most);

// Whether `one` and `other` name the same file: by the file itself where it stands (a link and
// the file it leads to are one, and so are two hard links), by the full path of its folder and
// its name where it does not yet.
bool sameFile(const QString &one, const QString &other);

// A file written through the system, every write checked; the first that fails ends all writing
// and keeps its errno, its reason in errorString(). The writes are held up to a piece at a time.
class SystemFile : public QIODevice {
public:
    SystemFile() = default;
    ~SystemFile() override;

    // Makes `name` anew: false, with error(), when anything stands there already, a link to
    // nowhere included, which is then left as it is.
    bool create(const QString &name);
    // Opens what stands at `name` (a device or a pipe) for writing.
    bool openExisting(const QString &name);
    // Writes what is held, puts it on the disk when `sync` is set, and closes: false, with
    // error(), when any write has failed.
    bool finish(bool sync);

    int error() const { return m_error; }
    bool isSequential() const override { return true; }
    void close() override;

protected:
    qint64 readData(char *data, qint64 size) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool openAs(const QString &name, int flags);
    bool writeOut(const char *data, qint64 size);
    bool failed(int error);

    int m_descriptor = -1;
    int m_error = 0;
    QByteArray m_held;
};

} // namespace Files
