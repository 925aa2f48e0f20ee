#include "KeyOrder.h"

#include <algorithm>

namespace {

// Element i-1 is the 1-based position in `in` of the first occurrence of from[i-1].
QVector<int> firstPositions(const QString &from, const QString &in) {
    QVector<int> positions;
    positions.reserve(from.size());
    for (const QChar ch : from)
        positions.append(int(in.indexOf(ch)) + 1);
    return positions;
}

} // namespace

QString sortedKey(const QString &key) {
    QString sorted = key;
    std::sort(sorted.begin(), sorted.end(),
              [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
    return sorted;
}

QVector<int> keyOrder(const QString &key) {
    return firstPositions(sortedKey(key), key);
}

QVector<int> keyRank(const QString &key) {
    return firstPositions(key, sortedKey(key));
}
