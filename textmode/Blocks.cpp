#include "Blocks.h"

#include "Streams.h"
#include "Utf8.h"
#include "Words.h"

#include "cipher/Padding.h"

#include <QIODevice>
#include <QtAlgorithms>

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

using Streams::kPiece;

// Readable bytes past a piece: a sequence's four, or the 32 looked at in one go.
constexpr qsizetype kSlack = 32;

} // namespace

QString BlockUnits::text() const {
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i) {
        const bool half = kinds[i] == High || kinds[i] == Low;
        text += QChar(half ? char16_t(cells[i]) : char16_t(Utf8::codePoint({cells[i], kinds[i]})));
    }
    return text;
}

BlockReader::BlockReader(Command command, int blockSize, quint32 seed, Fillers fillers)
    : m_command(command), m_size(blockSize), m_seed(seed), m_fillers(fillers),
      m_buffer(kPiece + Utf8::kReach + kSlack, Qt::Uninitialized) {}

// Checks and counts the sequences of a piece; gives where its whole well-formed ones end.
qsizetype BlockReader::check(const uchar *bytes, qsizetype size) {
    const Utf8::Scan scan = Utf8::scan(bytes, size);
    m_length += scan.sequences + scan.quads;
    m_spaces += scan.spaces;
    m_pairs += scan.quads;
    return scan.end;
}

// Where the whole sequences of a piece of a checked text end: before the last one when the end
// cuts it short.
qsizetype BlockReader::wholeEnd(const uchar *bytes, qsizetype size) {
    qsizetype last = size;
    while (last > 0 && size - last < Utf8::kReach && (bytes[last - 1] & 0xc0) == 0x80)
        --last;
    if (last == 0)
        return size;
    --last;
    return last + Utf8::announcedLength(bytes[last]) > size ? last : size;
}

QString BlockReader::invalidByteError() const {
    return Say::tr("Текст не в UTF-8: байт 0x%1 на смещении %2 (от нуля) не начинает "
                   "правильную последовательность.")
        .arg(m_invalidByte, 2, 16, QLatin1Char('0'))
        .arg(m_invalidOffset);
}

int BlockReader::blocks() const {
    const qint64 units = m_length - (m_command == Command::Encrypt ? m_spaces : 0);
    return int((units + m_size - 1) / m_size);
}

BlockReader::Stop BlockReader::pass(QIODevice &device, BlockVisitor *visitor, bool checked) {
    m_block.count = 0;
    m_block.textLength = 0;
    m_block.halves = false;
    m_handed = 0;
    m_stopped = false;
    if (!checked) {
        m_length = 0;
        m_spaces = 0;
        m_pairs = 0;
    }
    auto *buffer = reinterpret_cast<uchar *>(m_buffer.data());
    qsizetype carried = 0; // the start of a sequence that the last piece cut short
    qint64 offset = 0;     // of buffer[0] in the text
    for (;;) {
        const qint64 got = device.read(reinterpret_cast<char *>(buffer) + carried, kPiece);
        if (got < 0)
            return Stop::ReadFailed;
        const qsizetype size = carried + qsizetype(got);
        std::memset(buffer + size, 0, kSlack);
        const qsizetype end = checked ? wholeEnd(buffer, size) : check(buffer, size);
        if (visitor) {
            fill(buffer, buffer + end, *visitor);
            if (m_stopped)
                return Stop::Visitor;
        }
        carried = size - end;
        if (carried > 0 && (got == 0 || Utf8::announcedLength(buffer[end]) <= carried)) {
            m_invalidOffset = offset + end;
            m_invalidByte = buffer[end];
            return Stop::InvalidByte;
        }
        if (got == 0)
            break;
        std::memmove(buffer, buffer + end, size_t(carried));
        offset += end;
    }
    if (!visitor || m_block.count == 0)
        return Stop::End;
    m_block.textLength = m_block.count;
    if (m_command == Command::Encrypt) {
        Padding padding(m_seed, m_fillers);
        while (m_block.count < m_size) {
            const Utf8::Sequence letter = Utf8::encode(padding.letter().unicode());
            m_block.cells[m_block.count] = letter.bytes;
            m_block.kinds[m_block.count] = quint8(letter.length);
            ++m_block.count;
        }
    }
    return hand(*visitor) ? Stop::End : Stop::Visitor;
}

// Well-formed sequences, found 32 bytes at a time by where they start, so that taking a sequence
// does not wait on the length of the one before.
void BlockReader::fill(const uchar *bytes, const uchar *end, BlockVisitor &visitor) {
    const bool encrypt = m_command == Command::Encrypt;
    const int size = m_size;
    BlockUnits &block = m_block;
    quint32 *cells = block.cells.data();
    quint8 *kinds = block.kinds.data();
    int count = block.count;
    // Adds a unit; false when the block it fills is handed on and the visitor stops.
    const auto add = [&](quint32 cell, quint8 kind) {
        cells[count] = cell;
        kinds[count] = kind;
        if (Q_LIKELY(++count < size))
            return true;
        block.count = count;
        count = 0;
        return hand(visitor);
    };
    for (const uchar *from = bytes; from < end; from += 32) {
        // The bytes that start a sequence to take, one bit each.
        quint32 starts = 0;
#ifdef __SSE2__
        for (int half = 0; half < 2; ++half) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + 16 * half));
            __m128i skipped = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xc0))),
                                             _mm_set1_epi8(char(0x80)));
            if (encrypt)
                skipped = _mm_or_si128(skipped, _mm_cmpeq_epi8(v, _mm_set1_epi8(' ')));
            starts |= (~quint32(_mm_movemask_epi8(skipped)) & 0xffff) << (16 * half);
        }
#else
        for (int i = 0; i < 32; ++i)
            starts |= quint32((from[i] & 0xc0) != 0x80 && !(encrypt && from[i] == ' ')) << i;
#endif
        if (end - from < 32)
            starts &= (quint32(1) << (end - from)) - 1;
        for (; starts != 0; starts &= starts - 1) {
            const Utf8::Sequence sequence =
                Utf8::wellFormedAt(from + qCountTrailingZeroBits(starts));
            if (Q_LIKELY(sequence.length < 4)) {
                if (!add(sequence.bytes, quint8(sequence.length)))
                    return;
                continue;
            }
            // Two code units, which may fall into two blocks.
            const char32_t beyond = Utf8::codePoint(sequence) - 0x10000;
            block.halves = true;
            if (!add(0xd800 + (beyond >> 10), BlockUnits::High))
                return;
            block.halves = true;
            if (!add(0xdc00 + (beyond & 0x3ff), BlockUnits::Low))
                return;
        }
    }
    block.count = count;
}

// Gives the full block, or the last one, to the visitor and starts the next.
bool BlockReader::hand(BlockVisitor &visitor) {
    if (m_block.textLength == 0)
        m_block.textLength = m_block.count;
    m_block.index = m_handed++;
    m_stopped = !visitor.visit(m_block);
    m_block.count = 0;
    m_block.textLength = 0;
    m_block.halves = false;
    return !m_stopped;
}
