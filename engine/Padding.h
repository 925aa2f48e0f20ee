#pragma once

#include <QChar>
#include <QString>

// Filler letters for the end of a short last block.
namespace Padding {

// 27 lower-case Cyrillic letters, "е" twice.
extern const QString kAlphabet;

// Seeds the letter source; the program does it once at start-up from the clock.
void seed(quint32 value);

// One of the alphabet's first 26 letters, drawn uniformly by position.
QChar letter();

} // namespace Padding
