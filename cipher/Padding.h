#pragma once

#include <QChar>
#include <QRandomGenerator>
#include <QString>

// Filler letters for the end of a short last block, drawn from a source of their own: the same
// seed gives the same letters.
class Padding {
public:
    // 27 lower-case Cyrillic letters, "е" twice.
    static QString alphabet();

    explicit Padding(quint32 seed) : m_source(seed) {}

    // One of the alphabet's first 26 letters, drawn uniformly by position.
    QChar letter();

private:
    QRandomGenerator m_source;
};
