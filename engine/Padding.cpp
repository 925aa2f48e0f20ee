#include "Padding.h"

#include <QRandomGenerator>

namespace {

QRandomGenerator &source() {
    static QRandomGenerator generator;
    return generator;
}

} // namespace

namespace Padding {

const QString kAlphabet = QStringLiteral("абвгдеежзийклмнопрстуфхцчшщ");

void seed(quint32 value) {
    source().seed(value);
}

QChar letter() {
    // Positions 1 to 26: the draw's upper bound, the alphabet's length, is exclusive.
    const int position = source().bounded(1, int(kAlphabet.size()));
    return kAlphabet.at(position - 1);
}

} // namespace Padding
