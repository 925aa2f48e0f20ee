#pragma once

#include "RunSetup.h"

// Encrypts one block, which holds no spaces, on the grid: writes it row by row (padding letters
// after its end) with the key beside and below the table in key mode, puts the columns and then the
// rows into key order, and reads the cells out column by column into the output, emptying each.
void Encrypt_Block(const RunTarget &target, const QString &block, int width, int height,
                   const QString &key);

// The encryption of the whole source text, spaces removed. The caller empties the output first.
void runEncryption(const RunTarget &target, const RunInput &input);
