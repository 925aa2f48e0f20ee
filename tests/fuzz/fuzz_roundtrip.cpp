// The text mode's reader on any bytes: strict UTF-8 or a refusal at an offset inside the input;
// what it reads, encrypted with a key and sides drawn from the first bytes, decrypts back to the
// text without its spaces, and the reader cuts it into the blocks the cipher uses.
#include "Check.h"

#include "cipher/Padding.h"
#include "cipher/Script.h"
#include "textmode/Blocks.h"

#include <QBuffer>
#include <QStringDecoder>

#include <cstdint>

namespace {

struct Collect : BlockVisitor {
    QString text;
    bool visit(const BlockUnits &block) override {
        text += block.text();
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 3)
        return 0;
    // A key makes the table a square of its length.
    const int keyLength = data[2] % (Table::kMaxSide + 1);
    const int width = keyLength > 0 ? keyLength : data[0] % Table::kMaxSide + 1;
    const int height = keyLength > 0 ? keyLength : data[1] % Table::kMaxSide + 1;
    QString key;
    for (int i = 0; i < keyLength; ++i)
        key += QChar(u'а' + (data[2] / 11 + i * 7) % 32);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));

    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                    QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = strict(bytes);
    const quint32 seed = data[0] * 131u + data[1];
    BlockReader reader(Command::Encrypt, width * height, seed);
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    Collect blocks;
    const BlockReader::Stop stop = reader.read(device, blocks);
    if (stop == BlockReader::Stop::InvalidByte) {
        CHECK(strict.hasError());
        return 0;
    }
    CHECK(stop == BlockReader::Stop::End);
    CHECK(!strict.hasError());

    const QString text = QString(decoded).remove(QLatin1Char(' '));
    Padding padding(seed);
    const Script encryption(Command::Encrypt, decoded, width, height, key, padding);
    CHECK(blocks.text.size() == encryption.result().size());
    CHECK(blocks.text.left(text.size()) == text);
    Padding none(0);
    const Script decryption(Command::Decrypt, encryption.result(), width, height, key, none);
    CHECK(decryption.result() == blocks.text);
    return 0;
}
