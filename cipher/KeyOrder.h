#pragma once

#include <QString>
#include <QVector>

// The key's code units in ascending order, compared as unsigned 16-bit numbers.
QString sortedKey(const QString &key);

// Key order d: element i-1 is the 1-based position in the key of the first occurrence of the
// i-th character of the sorted key.
QVector<int> keyOrder(const QString &key);

// Key rank b: element i-1 is the 1-based position in the sorted key of the first occurrence of
// the i-th character of the key. For a key of distinct characters b and d are inverse.
QVector<int> keyRank(const QString &key);
