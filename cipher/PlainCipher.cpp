#include "PlainCipher.h"

#include "KeyOrder.h"

#include <QVector>

namespace {

// Where line j of the reordered table comes from: the key's map for the first L lines, the line
// itself past them. `map` holds 1-based positions.
QVector<int> lineSources(const QVector<int> &map, int lines) {
    QVector<int> sources(lines);
    for (int j = 0; j < lines; ++j)
        sources[j] = j < map.size() ? map[j] - 1 : j;
    return sources;
}

} // namespace

namespace PlainCipher {

QString encryptBlock(const QString &block, int width, int height, const QString &key) {
    const QVector<int> order = keyOrder(key);
    const QVector<int> columns = lineSources(order, width);
    const QVector<int> rows = lineSources(order, height);
    QString out;
    out.reserve(qsizetype(width) * height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int row = rows[y];
            const int column = row <= width ? columns[x] : x;
            out += block.at(row * width + column);
        }
    }
    return out;
}

QString decryptBlock(const QString &block, int width, int height, const QString &key) {
    const QVector<int> rank = keyRank(key);
    const QVector<int> columns = lineSources(rank, width);
    const QVector<int> rows = lineSources(rank, height);
    QString out;
    out.reserve(block.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int column = y <= width ? columns[x] : x;
            const int at = column * height + rows[y];
            if (at < block.size())
                out += block.at(at);
        }
    }
    return out;
}

} // namespace PlainCipher
