#pragma once

#include "Cryptogram.h"

#include <QString>
#include <QVector>

// A cryptogram's table as a learner arranges it by hand. The cryptogram is laid into a square
// table as the last pass of its decryption would lay it, column by column, one block at a time;
// the learner then moves its columns. One key ordered the columns and the rows alike, so a
// column's row moves with it, to the place with the same number: with the columns in the key's
// order, the rows read as the text. The arrangement is the same for every block.
class Arrangement {
public:
    // `side` is one of fittingSides(cryptogram.size()).
    Arrangement(const QString &cryptogram, int side);

    int side() const { return m_side; }
    // How many blocks the cryptogram fills: the last one may be short.
    int blockCount() const;
    // order()[p]: the column, and the row, of the cryptogram's table that stands at place p.
    const QVector<int> &order() const { return m_order; }
    void setOrder(const QVector<int> &order) { m_order = order; }

    // The code unit at place (column, row) of a block, empty past the cryptogram's end.
    QString cell(int block, int column, int row) const;
    // Moves the column at place `from` to place `to`, the columns between closing up.
    void move(int from, int to);

    // The key that decrypts the cryptogram with this arrangement, as the key finder writes one.
    QString key() const;
    // Whether the rows read as the language by the key finder's own test, and no arrangement one
    // move or one exchange of two columns away reads better.
    bool readsAsLanguage(const LanguageModel &model) const;

    // The sides 2 to 10 whose table the cryptogram fills at least once.
    static QVector<int> fittingSides(qsizetype length);
    // The side a cryptogram is broken on at first: of the sides whose square divides its length
    // the one the key finder guessed, or else the largest; with none, the largest that fits.
    // 0 when none fits.
    static int defaultSide(qsizetype length, int guess);

private:
    Layout layout(const QVector<int> &order) const;
    qint64 cost(const LanguageModel &model, const QVector<int> &order, qsizetype units) const;

    Cryptogram m_cryptogram;
    int m_side;
    QVector<int> m_order;
};
