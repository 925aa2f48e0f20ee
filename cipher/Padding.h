#pragma once

#include <QChar>
#include <QRandomGenerator>
#include <QString>

// The alphabet filler letters are drawn from: Cyrillic, or Latin for a class that writes in it.
enum class Fillers { Cyrillic, Latin };

// Filler letters for the end of a short last block, drawn from a source of their own: the same
// seed gives the same letters.
class Padding {
public:
    // 27 lower-case Cyrillic letters, "е" twice; or the 26 lower-case Latin ones.
    static QString alphabet(Fillers fillers = Fillers::Cyrillic);

    explicit Padding(quint32 seed, Fillers fillers = Fillers::Cyrillic)
        : m_source(seed), m_fillers(fillers) {}

    // One of the alphabet's letters but its last (from «а» to «ш», from «a» to «y»), drawn
    // uniformly by position.
    QChar letter();

private:
    QRandomGenerator m_source;
    Fillers m_fillers;
};
