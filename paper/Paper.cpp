#include "Paper.h"

#include "cipher/Printable.h"
#include "cipher/Script.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The words that paper shares, in the interface's language.
struct PaperWords {
    Q_DECLARE_TR_FUNCTIONS(Paper)
};

} // namespace

namespace Paper {

QString commandName(const Script &script) {
    return script.command() == Command::Encrypt ? PaperWords::tr("Шифрование")
                                                : PaperWords::tr("Расшифрование");
}

QString title(const Script &script) {
    const QString key = script.keyed()
                            ? PaperWords::tr("ключ %1").arg(Printable::quoted(script.key()))
                            : PaperWords::tr("без ключа");
    return PaperWords::tr("%1, %2, таблица %3 × %4 (ширина × высота)")
        .arg(commandName(script), key)
        .arg(script.width())
        .arg(script.height());
}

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
