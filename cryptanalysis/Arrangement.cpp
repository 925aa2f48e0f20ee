#include "Arrangement.h"

#include "cipher/Table.h"

#include <algorithm>
#include <numeric>

Arrangement::Arrangement(const QString &cryptogram, int side)
    : m_cryptogram(cryptogram), m_side(side), m_order(side) {
    std::iota(m_order.begin(), m_order.end(), 0);
}

int Arrangement::blockCount() const {
    const int size = m_side * m_side;
    return int((m_cryptogram.size() + size - 1) / size);
}

QString Arrangement::cell(int block, int column, int row) const {
    const qsizetype at =
        qsizetype(block) * m_side * m_side + m_order[column] * m_side + m_order[row];
    return at < m_cryptogram.size() ? m_cryptogram.text().mid(at, 1) : QString();
}

void Arrangement::move(int from, int to) {
    const int column = m_order[from];
    m_order.remove(from);
    m_order.insert(to, column);
}

QString Arrangement::key() const {
    return layout(m_order).key();
}

Layout Arrangement::layout(const QVector<int> &order) const {
    Layout layout{m_side, m_side, true, {}};
    for (int c = 0; c < m_side; ++c)
        layout.order[size_t(c)] = quint8(order[c]);
    return layout;
}

qint64 Arrangement::cost(const LanguageModel &model, const QVector<int> &order,
                         qsizetype units) const {
    return m_cryptogram.read(model, layout(order), units).cost;
}

bool Arrangement::readsAsLanguage(const LanguageModel &model) const {
    const int blockSize = m_side * m_side;
    const qsizetype units =
        std::min(m_cryptogram.window(blockSize), m_cryptogram.size() / blockSize * blockSize);
    if (!m_cryptogram.read(model, layout(m_order), units, true).readsWell(model))
        return false;
    // A wrong arrangement may read well enough, most often one step from a better one: a
    // column in the wrong place, or two exchanged.
    const qint64 own = cost(model, m_order, units);
    for (int from = 0; from < m_side; ++from) {
        for (int to = 0; to < m_side; ++to) {
            if (to == from)
                continue;
            QVector<int> moved = m_order;
            moved.remove(from);
            moved.insert(to, m_order[from]);
            QVector<int> exchanged = m_order;
            std::swap(exchanged[from], exchanged[to]);
            if (cost(model, moved, units) < own || cost(model, exchanged, units) < own)
                return false;
        }
    }
    return true;
}

QVector<int> Arrangement::fittingSides(qsizetype length) {
    QVector<int> sides;
    for (int side = 2; side <= Table::kMaxSide; ++side)
        if (side * side <= length)
            sides.append(side);
    return sides;
}

int Arrangement::defaultSide(qsizetype length, int guess) {
    const QVector<int> sides = fittingSides(length);
    if (sides.isEmpty())
        return 0;
    QVector<int> dividing;
    for (const int side : sides)
        if (length % (side * side) == 0)
            dividing.append(side);
    if (dividing.contains(guess))
        return guess;
    return dividing.isEmpty() ? sides.last() : dividing.last();
}
