#pragma once

#include <QByteArray>
#include <QString>

// UTF-8 taken strictly, as the text mode reads and writes it.
namespace Utf8 {

// The offset of the first byte that does not start a well-formed sequence, or -1 when all of
// `bytes` is UTF-8. Overlong forms, encoded surrogates and code points past U+10FFFF are not.
qsizetype firstInvalidByte(const QByteArray &bytes);

// The index of the first code unit that is half of a surrogate pair with no other half beside
// it, or -1: such a text has no UTF-8 form.
qsizetype firstLoneSurrogate(const QString &text);

} // namespace Utf8
