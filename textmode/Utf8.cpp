#include "Utf8.h"

#include <algorithm>
#include <cstring>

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

char32_t codePoint(Sequence sequence) {
    const quint32 b = sequence.bytes;
    const auto at = [b](int k) { return char32_t((b >> (8 * k)) & 0x3f); };
    switch (sequence.length) {
    case 1:
        return b;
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

qsizetype firstInvalidByte(const QByteArray &bytes) {
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = sequenceIn(data + i, bytes.size() - i).length;
        if (length == 0)
            return i;
        i += length;
    }
    return -1;
}

qsizetype firstLoneSurrogate(const QString &text) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate())
            ++i;
        else if (unit.isSurrogate())
            return i;
    }
    return -1;
}

} // namespace Utf8
