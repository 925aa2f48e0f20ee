#pragma once

#include "cipher/KeyOrder.h"
#include "cipher/Padding.h"

#include <QString>
#include <QTest>

// The transposition in closed form, for a square table with a key of distinct characters no
// longer than its side: the block is written by rows, columns and rows go through the same
// permutation ρ, and the table is read by columns. ρ(j) is the key position of the (j+1)-th
// smallest key character for j < L, and j itself past the key. The filler letters come from
// `padding`.
inline QString closedFormEncryption(const QString &text, int side, const QString &key,
                                    Padding &padding) {
    const QVector<int> order = keyOrder(key);
    const auto rho = [&](int j) { return j < order.size() ? order[j] - 1 : j; };
    const QString clean = QString(text).remove(QLatin1Char(' '));
    const int blockSize = side * side;
    QString out;
    for (qsizetype start = 0; start < clean.size(); start += blockSize) {
        QString block = clean.mid(start, blockSize);
        while (block.size() < blockSize)
            block += padding.letter();
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                out += block.at(rho(y) * side + rho(x));
    }
    return out;
}

// The decryption gives back the text without its spaces, then the padding letters of the last
// block.
inline void checkRoundTrip(const QString &text, const QString &decrypted, int blockSize) {
    const QString clean = QString(text).remove(QLatin1Char(' '));
    const qsizetype padded = (clean.size() + blockSize - 1) / blockSize * blockSize;
    QCOMPARE(decrypted.size(), padded);
    QCOMPARE(decrypted.left(clean.size()), clean);
    for (const QChar letter : decrypted.mid(clean.size()))
        QVERIFY(Padding::alphabet().left(26).contains(letter));
}
