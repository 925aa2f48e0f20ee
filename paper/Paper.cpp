#include "Paper.h"

#include "cipher/Printable.h"
#include "cipher/Script.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace {

// A name beside `name` that no file is likely to have: "name.k3ZQ7w".
QString besideName(const QString &name) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString aside = name + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        aside += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    return aside;
}

} // namespace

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

OutputFile::OutputFile(const QString &name) : m_name(name) {}

OutputFile::~OutputFile() {
    cancel();
}

bool OutputFile::open() {
    const QFileInfo info(m_name);
    if (info.isDir())
        return fail(EISDIR);
    if (info.exists() && !info.isFile())
        return m_file.openExisting(m_name) || fail(m_file.error());
    if (const QString protection = Files::protectedFile(m_name); !protection.isEmpty()) {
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

bool OutputFile::commit() {
    if (!m_file.finish(!m_aside.isEmpty()))
        return fail(m_file.error());
    if (m_aside.isEmpty())
        return true;
    if (const int error = Files::replace(m_aside, m_name))
        return fail(error);
    m_aside.clear();
    return true;
}

void OutputFile::cancel() {
    m_file.close();
    if (!m_aside.isEmpty())
        QFile::remove(m_aside);
    m_aside.clear();
}

QString OutputFile::error() const {
    return m_error.isEmpty() && m_file.error() != 0 ? Files::reason(m_file.error()) : m_error;
}

bool OutputFile::fail(int error) {
    m_error = Files::reason(error);
    cancel();
    return false;
}

} // namespace Paper
