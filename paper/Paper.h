#pragma once

#include "Files.h"

#include <QString>

#include <atomic>
#include <functional>

class Script;

// What the paper's writers share: how far a piece of work has come and how it is stopped.
namespace Paper {

// Which steps a handout or a set of pictures shows.
enum class Detail {
    Summary,   // each block in four tables: filled, after each pass, read out
    EveryStep, // every view of the run, as the window shows it during a pause
};

// A piece of work that may take long: told how far it has come (`done` of `total`), and
// stopped, leaving nothing behind, once `cancel` is set.
struct Job {
    std::function<void(int done, int total)> progress;
    const std::atomic<bool> *cancel = nullptr;

    bool cancelled() const { return cancel && cancel->load(); }
    void report(int done, int total) const {
        if (progress)
            progress(done, total);
    }
};

// A run's command, «Шифрование» or «Расшифрование»; and its title: the command, the key and the
// table's size.
QString commandName(const Script &script);
QString title(const Script &script);

// Why a file could not be written, in the words of the messages: its path as the system writes
// paths, and the reason (see Files::reason).
QString cannotWrite(const QString &path, const QString &reason);

// A file written whole or not at all: under a new name of its own beside it, put in its place
// only when whole, over any file of that name, unless that one is write-protected. A device or a
// pipe that stands at the name (/dev/full, /dev/stdout) is written as it is: it cannot be
// replaced.
class OutputFile {
public:
    explicit OutputFile(const QString &name);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    bool open();
    QIODevice &device() { return m_file; }
    const QString &name() const { return m_name; }
    // Makes the file whole; false, with the reason in error(), when it could not be written.
    bool commit();
    // Leaves nothing behind; what commit() has put in place stays.
    void cancel();
    // Why it could not be written, as Files::reason tells it.
    QString error() const;

private:
    bool fail(int error);

    QString m_name;
    QString m_aside; // the new name it is written under; empty for a device
    Files::SystemFile m_file;
    QString m_error;
};

} // namespace Paper
