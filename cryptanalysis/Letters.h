#pragma once

#include <QStringView>

// The languages a cryptogram is read in.
enum class TextLanguage { Russian, English };

// How the letter statistics see a code unit: as one of the language's letters, lower and upper
// case alike, as a letter of another alphabet, or as one of a few kinds of everything else:
// line breaks, digits, marks that end a sentence, marks inside one, opening and closing brackets,
// quotes and dashes, and the rest (other symbols, marks and halves of surrogate pairs). Russian
// folds «ё» into «е».
namespace Letters {

// 32 Russian letters or 26 English ones, then the other alphabets' letters, then the kinds of
// everything else.
int classCount(TextLanguage language);
int foreignClass(TextLanguage language);
// The class of a line break, which a text is read as coming after.
int lineBreakClass(TextLanguage language);

quint8 classOf(TextLanguage language, char16_t unit);

// Whether `text` holds any of the language's letters.
bool anyIn(TextLanguage language, QStringView text);

} // namespace Letters
