#include "Padding.h"

QString Padding::alphabet() {
    return QStringLiteral("абвгдеежзийклмнопрстуфхцчшщ");
}

QChar Padding::letter() {
    const QString letters = alphabet();
    // Positions 1 to 26: the draw's upper bound, the alphabet's length, is exclusive.
    const int position = m_source.bounded(1, int(letters.size()));
    return letters.at(position - 1);
}
