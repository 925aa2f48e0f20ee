#include "Script.h"

#include "BlockScript.h"
#include "Padding.h"
#include "PlainCipher.h"
#include "RunCheck.h"

Script::Script(Command command, const QString &text, int width, int height, const QString &key,
               Padding &padding, Passes passes)
    : m_command(command),
      m_text(command == Command::Encrypt ? QString(text).remove(QLatin1Char(' ')) : text),
      m_width(width), m_height(height), m_key(key), m_passes(passes),
      m_blocks(int((m_text.size() + blockSize() - 1) / blockSize())) {
    if (command == Command::Encrypt) {
        const qsizetype missing = qsizetype(m_blocks) * blockSize() - m_text.size();
        for (qsizetype i = 0; i < missing; ++i)
            m_padding += padding.letter();
    }
}

QVector<int> Script::tableColumns() const {
    return ::tableColumns(m_width, m_height, keyed());
}

int Script::gridColumns() const {
    return gridSide(m_width, keyed());
}

int Script::gridRows() const {
    return gridSide(m_height, keyed());
}

QString Script::blockText(int block) const {
    const QString text = m_text.mid(qsizetype(block) * blockSize(), blockSize());
    return block == m_blocks - 1 ? text + m_padding : text;
}

QVector<Step> Script::steps(int block) const {
    const QString text = blockText(block);
    const int textLength = int(text.size() - (block == m_blocks - 1 ? m_padding.size() : 0));
    return blockSteps(m_command, block, text, textLength, m_width, m_height, m_key, m_passes);
}

QString Script::result() const {
    // The permutation holds for the keys a run accepts; any other key gets what its steps read.
    const bool plain = RunCheck::table(m_width, m_height, m_key).isNone();
    QString out;
    out.reserve(qsizetype(m_blocks) * blockSize());
    for (int block = 0; block < m_blocks; ++block) {
        const QString text = blockText(block);
        if (!plain) {
            for (const Step &step : steps(block))
                out += step.output;
        } else if (m_command == Command::Encrypt) {
            out += PlainCipher::encryptBlock(text, m_width, m_height, m_key);
        } else {
            out += PlainCipher::decryptBlock(text, m_width, m_height, m_key);
        }
    }
    return out;
}
