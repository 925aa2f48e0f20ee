#include "Utf8.h"

namespace Utf8 {

qsizetype firstInvalidByte(const QByteArray &bytes) {
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const uchar lead = uchar(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range of its second byte, as the lead byte allows.
        int length = 0;
        uchar low = 0x80;
        uchar high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead == 0xe0) {
            length = 3;
            low = 0xa0;
        } else if (lead == 0xed) {
            length = 3;
            high = 0x9f;
        } else if (lead >= 0xe1 && lead <= 0xef) {
            length = 3;
        } else if (lead == 0xf0) {
            length = 4;
            low = 0x90;
        } else if (lead >= 0xf1 && lead <= 0xf3) {
            length = 4;
        } else if (lead == 0xf4) {
            length = 4;
            high = 0x8f;
        } else {
            return i;
        }
        if (i + length > size)
            return i;
        for (int k = 1; k < length; ++k) {
            const uchar next = uchar(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf))
                return i;
        }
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
