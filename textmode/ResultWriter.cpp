#include "ResultWriter.h"

#include "Streams.h"
#include "Utf8.h"
#include "Words.h"

#include "cipher/PlainCipher.h"

ResultWriter::ResultWriter(Command command, int width, int height, const QString &key,
                           Streams::Output *output)
    : m_sources(PlainCipher::sources(command, width, height, key)), m_output(output) {}

const QVector<int> &ResultWriter::sources(int count) {
    if (count == m_sources.size())
        return m_sources;
    if (count != m_shortCount) {
        m_shortSources.clear();
        for (const int source : m_sources) {
            if (source < count)
                m_shortSources.append(source);
        }
        m_shortCount = count;
    }
    return m_shortSources;
}

bool ResultWriter::visit(const BlockUnits &block) {
    const QVector<int> &order = sources(block.count);
    uchar *out = m_output ? m_output->room(order.size() * Utf8::kReach) : nullptr;
    if (block.halves || m_waiting >= 0) {
        out = writeHalves(block, order, out);
    } else if (out) {
        // Each unit's word goes out whole; the next one starts after its bytes.
        for (const int source : order) {
            qToLittleEndian(block.cells[source], out);
            out += block.kinds[source];
        }
    }
    if (out)
        m_output->advance(out);
    m_units += order.size();
    return m_lone < 0 && !(m_output && m_output->failed());
}

uchar *ResultWriter::writeHalves(const BlockUnits &block, const QVector<int> &order, uchar *out) {
    for (int k = 0; k < order.size(); ++k) {
        const qint64 at = m_units + k;
        const int source = order[k];
        const quint8 kind = block.kinds[source];
        const auto unit = char16_t(block.cells[source]);
        Utf8::Sequence sequence{block.cells[source], kind};
        if (m_waiting >= 0 && kind != BlockUnits::Low) {
            m_lone = m_waiting;
            return out;
        }
        if (kind == BlockUnits::High) {
            m_waiting = at;
            m_high = unit;
            continue;
        }
        if (kind == BlockUnits::Low) {
            if (m_waiting < 0) {
                m_lone = at;
                return out;
            }
            sequence = Utf8::encode(0x10000 + (char32_t(m_high - 0xd800) << 10) + (unit - 0xdc00));
            m_waiting = -1;
        }
        if (out) {
            qToLittleEndian(sequence.bytes, out);
            out += sequence.length;
        }
    }
    return out;
}

QString ResultWriter::loneHalfError() const {
    return Say::tr("Результат нельзя записать в UTF-8: его кодовая единица %1 (от нуля) — "
                   "половина суррогатной пары без второй половины. Шифр переставляет "
                   "кодовые единицы UTF-16 и разделяет пары символов вне основной "
                   "плоскости Юникода, например эмодзи.")
        .arg(m_lone);
}

bool ResultWriter::finish() {
    if (m_waiting >= 0 && m_lone < 0)
        m_lone = m_waiting;
    return m_lone < 0;
}
