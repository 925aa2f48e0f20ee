#include "PlainCipher.h"

#include "KeyOrder.h"

namespace {

// Where line j of the reordered table comes from: the key's map for the first L lines, the line
// itself past them. `map` holds 1-based positions.
QVector<int> lineSources(const QVector<int> &map, int lines) {
    QVector<int> sources(lines);
    for (int j = 0; j < lines; ++j)
        sources[j] = j < map.size() ? map[j] - 1 : j;
    return sources;
}

QString permuted(const QString &block, const QVector<int> &sources) {
    QString out;
    out.reserve(block.size());
    for (const int at : sources) {
        if (at < block.size())
            out += block.at(at);
    }
    return out;
}

} // namespace

namespace PlainCipher {

QVector<int> sources(Command command, int width, int height, const QString &key) {
    const bool encrypt = command == Command::Encrypt;
    const QVector<int> map = encrypt ? keyOrder(key) : keyRank(key);
    const QVector<int> columns = lineSources(map, width);
    const QVector<int> rows = lineSources(map, height);
    QVector<int> sources;
    sources.reserve(width * height);
    // Encrypting reads the reordered table by columns; decrypting reads by rows the table that
    // the cryptogram filled by columns.
    for (int outer = 0; outer < (encrypt ? width : height); ++outer) {
        for (int inner = 0; inner < (encrypt ? height : width); ++inner) {
            const int x = encrypt ? outer : inner;
            const int y = encrypt ? inner : outer;
            const int row = rows[y];
            if (encrypt)
                sources.append(row * width + (row <= width ? columns[x] : x));
            else
                sources.append((y <= width ? columns[x] : x) * height + row);
        }
    }
    return sources;
}

QString encryptBlock(const QString &block, int width, int height, const QString &key) {
    return permuted(block, sources(Command::Encrypt, width, height, key));
}

QString decryptBlock(const QString &block, int width, int height, const QString &key) {
    return permuted(block, sources(Command::Decrypt, width, height, key));
}

} // namespace PlainCipher
