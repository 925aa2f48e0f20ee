#pragma once

#include "files/Outputs.h"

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

// The progress of a piece of work that may take long: whom to tell how far it has come (`done`
// of `total`), and the flag that stops it, leaving nothing behind, once set.
struct Progress {
    std::function<void(int done, int total)> tell;
    const std::atomic<bool> *cancel = nullptr;

    bool cancelled() const { return cancel && cancel->load(); }
    void report(int done, int total) const {
        if (tell)
            tell(done, total);
    }
};

// A run's command, «Шифрование» or «Расшифрование»; and its title: the command, the key and the
// table's size.
QString commandName(const Script &script);
QString title(const Script &script);

// Why a file could not be written, in the words of the messages: its path as the system writes
// paths, or standard output for "-", and the reason (see Files::reason).
QString cannotWrite(const QString &path, const QString &reason);

} // namespace Paper
