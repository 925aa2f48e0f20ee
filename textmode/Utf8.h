#pragma once

#include <QtEndian>

#include <array>

// UTF-8 taken strictly, as the text mode reads and writes it: overlong forms, encoded surrogates
// and code points past U+10FFFF are not UTF-8.
namespace Utf8 {

// How far past the bytes it looks at `sequenceAt` reads: the readable bytes a buffer keeps
// after its data.
constexpr int kReach = 4;

// A sequence as it stands in the bytes: the bytes, the first one in the lowest eight bits, and
// their count; a count of 0 for bytes that do not start a well-formed sequence. Bits past the
// count's bytes mean nothing.
struct Sequence {
    quint32 bytes = 0;
    int length = 0;
};

namespace detail {

// What a lead byte allows: the sequence's length (0: none) and the range of its second byte.
// Four bytes long, so that an entry is found by a scaled index.
struct alignas(4) Lead {
    quint8 length;
    quint8 low;
    quint8 high;
};
extern const std::array<Lead, 256> kLeads;
// By length: the bits that tell continuation bytes, and what they must be.
constexpr quint32 kContinuationMask[5] = {0, 0, 0xc000, 0xc0c000, 0xc0c0c000};
constexpr quint32 kContinuationBits[5] = {1, 0, 0x8000, 0x808000, 0x80808000};

} // namespace detail

// The well-formed sequence that starts at `bytes`, which are readable kReach bytes far. A
// sequence that the data's end cuts short is not one.
inline Sequence sequenceAt(const uchar *bytes) {
    const detail::Lead lead = detail::kLeads[bytes[0]];
    const quint32 word = qFromLittleEndian<quint32>(bytes);
    const uint second = (word >> 8) & 0xff;
    const bool good =
        (word & detail::kContinuationMask[lead.length]) == detail::kContinuationBits[lead.length] &&
        second >= lead.low && second <= lead.high;
    return good ? Sequence{word, lead.length} : Sequence{};
}

// How long a sequence its first byte announces, 0 for a byte that starts none.
inline int announcedLength(uchar lead) {
    return detail::kLeads[lead].length;
}

// The sequence at `bytes`, known to be well-formed, which are readable kReach bytes far; the
// bytes past its length are those that follow it.
inline Sequence wellFormedAt(const uchar *bytes) {
    return {qFromLittleEndian<quint32>(bytes), announcedLength(bytes[0])};
}

// What a scan of bytes has found.
struct Scan {
    qsizetype end = 0;    // where the whole well-formed sequences stop
    qint64 sequences = 0; // before `end`
    qint64 spaces = 0;    // of them, U+0020
    qint64 quads = 0;     // of them, four bytes long: two code units of UTF-16 each
};

// Scans `size` bytes that begin with a sequence's first byte, and are readable kReach bytes
// further, up to the first byte that starts no well-formed sequence or a sequence that the end
// cuts short. Sixteen bytes at a time where the processor allows.
Scan scan(const uchar *bytes, qsizetype size);

// The code point of a well-formed sequence.
char32_t codePoint(Sequence sequence);

// The sequence of a code point that is no surrogate.
Sequence encode(char32_t codePoint);

// The same where only `available` bytes may be read.
Sequence sequenceIn(const uchar *bytes, qsizetype available);

} // namespace Utf8
