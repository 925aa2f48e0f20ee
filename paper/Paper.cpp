#include "Paper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Paper {

QString cannotWrite(const QString &path, const QString &reason) {
    return QCoreApplication::translate("Paper", "Не удаётся записать «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

OutputFile::OutputFile(const QString &name) {
    const QFileInfo info(name);
    if (info.exists() && !info.isFile() && !info.isDir())
        m_special = std::make_unique<QFile>(name);
    else
        m_whole = std::make_unique<QSaveFile>(name);
}

bool OutputFile::open() {
    return m_whole ? m_whole->open(QIODevice::WriteOnly) : m_special->open(QIODevice::WriteOnly);
}

QIODevice &OutputFile::device() {
    return m_whole ? static_cast<QIODevice &>(*m_whole) : *m_special;
}

bool OutputFile::commit() {
    if (m_whole)
        return m_whole->commit();
    const bool written = m_special->flush() && m_special->error() == QFileDevice::NoError;
    m_special->close();
    return written && m_special->error() == QFileDevice::NoError;
}

void OutputFile::cancel() {
    if (m_whole)
        m_whole->cancelWriting();
}

QString OutputFile::error() const {
    return m_whole ? m_whole->errorString() : m_special->errorString();
}

} // namespace Paper
