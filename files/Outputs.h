#pragma once

#include "Files.h"

#include <QBuffer>
#include <QString>

#include <vector>

// What a command or a save writes, as one whole: every output is written aside and put in place
// only once all of them have been written, so that either all are there or none is new and the
// files they would have replaced stay.
namespace Files {

// An output written whole or not at all: under a new name of its own beside its name, put in its
// place only when whole, over any file of that name, unless that one is write-protected. What goes
// to a device or a pipe that stands at the name (/dev/full, /dev/stdout), or to standard output,
// named "-", cannot be written aside: it is held, and written out when the output is put in place.
class OutputFile {
public:
    explicit OutputFile(const QString &name);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    bool open();
    QIODevice &device();
    const QString &name() const { return m_name; }
    bool isStandardOutput() const { return m_kind == Kind::StandardOutput; }
    // Puts the output in its place, a group of its own; false, with the reason in error(), when
    // it could not be written.
    bool commit();
    // Leaves nothing behind; what commit() has put in place stays.
    void cancel();
    // Why it could not be written, as Files::reason tells it.
    QString error() const;

private:
    friend class OutputGroup;
    enum class Kind { Aside, Held, StandardOutput };

    // The steps of a group's commit: the file written aside made whole on the disk; whether its
    // name can be taken (on Windows, no other program holds the older file open); put in place,
    // the older file kept aside; put back as it was; the older file let go.
    bool finish();
    bool check();
    bool place();
    void undo();
    void settle();
    bool fail(int error);

    QString m_name;
    Kind m_kind = Kind::Aside;
    QString m_aside;  // the new name it is written under, while it is there
    QString m_backup; // the older file it replaced, until the group stands
    bool m_placed = false;
    SystemFile m_file;
    QBuffer m_held;
    QString m_error;
};

// Outputs that stand or fall together. commit() writes every one whole aside, checks that each
// can take its name, and then puts the files in place, the held outputs last; a failure on the
// way puts back the files already placed and removes the rest. Only a held output that has gone
// out cannot be taken back: standard output goes last of all.
class OutputGroup {
public:
    void join(OutputFile &output) { m_outputs.push_back(&output); }
    bool commit();
    void cancel();
    // The output that could not be written, when commit() failed.
    const OutputFile *failed() const { return m_failed; }

private:
    bool fail(OutputFile *output);

    std::vector<OutputFile *> m_outputs;
    const OutputFile *m_failed = nullptr;
};

} // namespace Files
