#pragma once

#include "RunSetup.h"

// Decrypts one block on the grid: writes it column by column (empty cells past its end) with
// the sorted key below and beside the table in key mode, puts the rows and then the columns
// back into key order, and reads the cells out row by row into the output.
void Decrypt_Block(const RunTarget &target, const QString &block, int width, int height,
                   const QString &key);

// The decryption of the whole cryptogram. The caller empties the output first.
void runDecryption(const RunTarget &target, const RunInput &input);
