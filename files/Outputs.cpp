#include "Outputs.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace Files {

OutputFile::OutputFile(const QString &name) : m_name(name) {
    if (name == QLatin1String("-"))
        m_kind = Kind::StandardOutput;
}

OutputFile::~OutputFile() {
    cancel();
}

bool OutputFile::open() {
    m_error.clear();
    if (m_kind == Kind::StandardOutput)
        return m_held.open(QIODevice::WriteOnly);
    const QFileInfo info(m_name);
    if (info.isDir())
        return fail(EISDIR);
    if (info.exists() && !info.isFile()) {
        m_kind = Kind::Held;
        return m_held.open(QIODevice::WriteOnly);
    }
    if (const QString protection = protectedFile(m_name); !protection.isEmpty()) {
        m_error = protection;
        return false;
    }
    // A name of its own, tried again in the unlikely case that it stands already.
    for (int tries = 0; tries < 100; ++tries) {
        const QString aside = besideName(m_name);
        if (m_file.create(aside)) {
            m_aside = aside;
            return true;
        }
        if (m_file.error() != EEXIST)
            return fail(m_file.error());
    }
    return fail(EEXIST);
}

QIODevice &OutputFile::device() {
    if (m_kind == Kind::Aside)
        return m_file;
    return m_held;
}

bool OutputFile::commit() {
    OutputGroup alone;
    alone.join(*this);
    return alone.commit();
}

void OutputFile::cancel() {
    m_file.close();
    if (!m_aside.isEmpty())
        QFile::remove(m_aside);
    m_aside.clear();
    m_held.close();
    m_held.setData(QByteArray());
}

QString OutputFile::error() const {
    return m_error.isEmpty() && m_file.error() != 0 ? reason(m_file.error()) : m_error;
}

bool OutputFile::finish() {
    if (m_kind != Kind::Aside)
        return true;
    return m_file.finish(true) || fail(m_file.error());
}

bool OutputFile::check() {
    if (m_kind != Kind::Aside)
        return true;
    const int error = replaceable(m_name);
    return error == 0 || fail(error);
}

bool OutputFile::place() {
    if (m_kind == Kind::StandardOutput) {
        const QByteArray bytes = m_held.data();
        const int error = writeAll(1, bytes.constData(), bytes.size());
#ifdef Q_OS_WIN
        const int closed = _close(1);
#else
        const int closed = ::close(1);
#endif
        if (error != 0)
            return fail(error);
        return closed == 0 || errno == EINTR || fail(errno);
    }
    if (m_kind == Kind::Held) {
        SystemFile file;
        const QByteArray bytes = m_held.data();
        if (!file.openExisting(m_name) || file.write(bytes) != bytes.size() || !file.finish(false))
            return fail(file.error() != 0 ? file.error() : EIO);
        return true;
    }
    if (QFileInfo(m_name).isFile()) {
        if (const int error = keepAside(m_name, m_backup))
            return fail(error);
    }
    if (const int error = replace(m_aside, m_name)) {
        // The older file goes back where it was.
        if (!m_backup.isEmpty() && !QFileInfo::exists(m_name))
            replace(m_backup, m_name);
        else
            QFile::remove(m_backup);
        m_backup.clear();
        return fail(error);
    }
    m_aside.clear();
    m_placed = true;
    return true;
}

void OutputFile::undo() {
    if (!m_placed)
        return;
    if (m_backup.isEmpty())
        QFile::remove(m_name);
    else
        replace(m_backup, m_name);
    m_backup.clear();
    m_placed = false;
}

void OutputFile::settle() {
    if (!m_backup.isEmpty())
        QFile::remove(m_backup);
    m_backup.clear();
    m_placed = false;
}

bool OutputFile::fail(int error) {
    m_error = reason(error);
    cancel();
    return false;
}

bool OutputGroup::commit() {
    m_failed = nullptr;
    for (OutputFile *output : m_outputs) {
        if (!output->finish())
            return fail(output);
    }
    for (OutputFile *output : m_outputs) {
        if (!output->check())
            return fail(output);
    }
    using Kind = OutputFile::Kind;
    for (const Kind kind : {Kind::Aside, Kind::Held, Kind::StandardOutput}) {
        for (OutputFile *output : m_outputs) {
            if (output->m_kind == kind && !output->place())
                return fail(output);
        }
    }
    for (OutputFile *output : m_outputs)
        output->settle();
    return true;
}

void OutputGroup::cancel() {
    for (OutputFile *output : m_outputs)
        output->cancel();
}

bool OutputGroup::fail(OutputFile *output) {
    m_failed = output;
    for (OutputFile *other : m_outputs) {
        other->undo();
        other->cancel();
    }
    return false;
}

} // namespace Files
