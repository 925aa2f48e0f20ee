#include "Utf8.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Utf8 {

namespace detail {

namespace {

constexpr std::array<Lead, 256> leads() {
    std::array<Lead, 256> table{};
    for (int byte = 0; byte < 0x80; ++byte)
        table[byte] = {1, 0, 0xff};
    for (int byte = 0xc2; byte <= 0xdf; ++byte)
        table[byte] = {2, 0x80, 0xbf};
    for (int byte = 0xe0; byte <= 0xef; ++byte)
        table[byte] = {3, 0x80, 0xbf};
    for (int byte = 0xf0; byte <= 0xf4; ++byte)
        table[byte] = {4, 0x80, 0xbf};
    table[0xe0].low = 0xa0;  // no overlong forms
    table[0xed].high = 0x9f; // no surrogates
    table[0xf0].low = 0x90;  // no overlong forms
    table[0xf4].high = 0x8f; // nothing past U+10FFFF
    return table;
}

} // namespace

const std::array<Lead, 256> kLeads = leads();

} // namespace detail

namespace {

#ifdef __SSE2__

__m128i splat(uchar byte) {
    return _mm_set1_epi8(char(byte));
}

// Which bytes are greater than `bound`, as unsigned numbers; `flipped` holds the bytes with
// their top bit flipped, which makes the processor's signed comparison an unsigned one.
__m128i above(__m128i flipped, uchar bound) {
    return _mm_cmpgt_epi8(flipped, splat(bound ^ 0x80));
}

unsigned mask(__m128i bytes) {
    return unsigned(_mm_movemask_epi8(bytes));
}

// The sum of the bytes of a counter.
qint64 total(__m128i counter) {
    const __m128i sums = _mm_sad_epu8(counter, _mm_setzero_si128());
    return _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
}

// Scans whole blocks of 16 bytes while they are well-formed UTF-8: every byte that continues a
// sequence stands where a first byte before it says, the first bytes are of the allowed ones,
// and the second bytes after E0, ED, F0 and F4 in their narrower ranges. Gives where the scalar
// scan goes on: at the start of a sequence.
qsizetype scanWide(const uchar *bytes, qsizetype size, Scan &scan) {
    qsizetype at = 0;
    unsigned carry = 0; // continuation bytes due at the next block's start, one bit each
    qint64 blocks = 0;
    __m128i continuations = _mm_setzero_si128();
    __m128i spaces = _mm_setzero_si128();
    __m128i quads = _mm_setzero_si128();
    int rounds = 0; // since the counters were emptied: each byte of them holds up to 255
    const auto empty = [&] {
        scan.sequences -= total(continuations);
        scan.spaces += total(spaces);
        scan.quads += total(quads);
        continuations = spaces = quads = _mm_setzero_si128();
        rounds = 0;
    };
    for (; at + 16 <= size; at += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at));
        const __m128i continuation = _mm_cmpeq_epi8(_mm_and_si128(v, splat(0xc0)), splat(0x80));
        if (mask(v) != 0 || carry != 0) {
            const __m128i flipped = _mm_xor_si128(v, splat(0x80));
            const __m128i fromC2 = above(flipped, 0xc1);
            const __m128i fromE0 = above(flipped, 0xdf);
            unsigned wrong = mask(_mm_andnot_si128(fromC2, above(flipped, 0xbf)));
            unsigned due = mask(fromC2) << 1 | carry;
            __m128i four = _mm_setzero_si128();
            if (const unsigned longer = mask(fromE0); longer != 0) {
                // Sequences of three and four bytes, and the first bytes that start none.
                const __m128i fromF5 = above(flipped, 0xf4);
                four = _mm_andnot_si128(fromF5, above(flipped, 0xef));
                const __m128i next = _mm_xor_si128(
                    _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + at + 1)),
                    splat(0x80));
                const __m128i nextFromA0 = above(next, 0x9f);
                const __m128i nextFrom90 = above(next, 0x8f);
                wrong |= mask(_mm_or_si128(
                    fromF5,
                    _mm_or_si128(
                        _mm_or_si128(_mm_andnot_si128(nextFromA0, _mm_cmpeq_epi8(v, splat(0xe0))),
                                     _mm_and_si128(nextFromA0, _mm_cmpeq_epi8(v, splat(0xed)))),
                        _mm_or_si128(_mm_andnot_si128(nextFrom90, _mm_cmpeq_epi8(v, splat(0xf0))),
                                     _mm_and_si128(nextFrom90, _mm_cmpeq_epi8(v, splat(0xf4)))))));
                due |= longer << 2 | mask(four) << 3;
            }
            if (wrong != 0 || (due & 0xffff) != mask(continuation))
                break;
            carry = due >> 16;
            quads = _mm_sub_epi8(quads, four);
        }
        continuations = _mm_sub_epi8(continuations, continuation);
        spaces = _mm_sub_epi8(spaces, _mm_cmpeq_epi8(v, splat(' ')));
        ++blocks;
        if (++rounds == 255)
            empty();
    }
    empty();
    scan.sequences += blocks * 16;
    if (carry != 0) {
        // Back to the first byte of the sequence that the last block left open.
        do
            --at;
        while ((bytes[at] & 0xc0) == 0x80);
        scan.sequences -= 1;
        scan.quads -= bytes[at] >= 0xf0;
    }
    return at;
}

#endif

} // namespace

Scan scan(const uchar *bytes, qsizetype size) {
    Scan found;
    qsizetype at = 0;
#ifdef __SSE2__
    at = scanWide(bytes, size, found);
#endif
    while (at < size) {
        const Sequence sequence = sequenceAt(bytes + at);
        if (sequence.length == 0)
            break;
        ++found.sequences;
        found.spaces += bytes[at] == ' ';
        found.quads += sequence.length == 4;
        at += sequence.length;
    }
    found.end = at;
    return found;
}

char32_t codePoint(Sequence sequence) {
    const quint32 b = sequence.bytes;
    const auto at = [b](int k) { return char32_t((b >> (8 * k)) & 0x3f); };
    switch (sequence.length) {
    case 1:
        return b & 0x7f;
    case 2:
        return char32_t(b & 0x1f) << 6 | at(1);
    case 3:
        return char32_t(b & 0x0f) << 12 | at(1) << 6 | at(2);
    default:
        return char32_t(b & 0x07) << 18 | at(1) << 12 | at(2) << 6 | at(3);
    }
}

Sequence encode(char32_t c) {
    if (c < 0x80)
        return {quint32(c), 1};
    if (c < 0x800)
        return {quint32(0xc0 | c >> 6) | quint32(0x80 | (c & 0x3f)) << 8, 2};
    if (c < 0x10000)
        return {quint32(0xe0 | c >> 12) | quint32(0x80 | (c >> 6 & 0x3f)) << 8 |
                    quint32(0x80 | (c & 0x3f)) << 16,
                3};
    return {quint32(0xf0 | c >> 18) | quint32(0x80 | (c >> 12 & 0x3f)) << 8 |
                quint32(0x80 | (c >> 6 & 0x3f)) << 16 | quint32(0x80 | (c & 0x3f)) << 24,
            4};
}

Sequence sequenceIn(const uchar *bytes, qsizetype available) {
    // The bytes, and zeros past them, which continue no sequence.
    uchar window[kReach] = {};
    std::memcpy(window, bytes, size_t(std::min<qsizetype>(kReach, available)));
    return sequenceAt(window);
}

} // namespace Utf8
