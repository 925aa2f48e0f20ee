#include "Padding.h"

QString Padding::alphabet(Fillers fillers) {
    return fillers == Fillers::Latin ? QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                                     : QStringLiteral("абвгдеежзийклмнопрстуфхцчшщ");
}

QChar Padding::letter() {
    const QString letters = alphabet(m_fillers);
    // Positions 1 to 26 of the Cyrillic alphabet: the draw's upper bound, the alphabet's length, is
    // exclusive.
    const int position = m_source.bounded(1, int(letters.size()));
    return letters.at(position - 1);
}
