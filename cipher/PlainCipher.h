#pragma once

#include "Step.h"

#include <QString>
#include <QVector>

// The cipher as a permutation of a block's characters, with no table to work on: what the steps
// of a run give, for a key of distinct characters no longer than either side of the table.
//
// The block is written by rows into a table `width` wide and `height` high and read by columns.
// A key moves the first L columns and rows: line j takes the line under the (j+1)-th smallest key
// character. A column moves down to row `width` only, as a move along a line of the table does,
// so in a table higher than wide plus one the rows below stay where they are.
namespace PlainCipher {

// Where the result of a full block of width × height characters takes each of its characters
// from: element k is the index in the block of the result's k-th character. A decryption's
// shorter last block skips the indices past its end.
QVector<int> sources(Command command, int width, int height, const QString &key);

// The cryptogram of a full block of width × height characters.
QString encryptBlock(const QString &block, int width, int height, const QString &key);

// The text of a block of at most width × height characters of a cryptogram; the positions past
// its end give nothing.
QString decryptBlock(const QString &block, int width, int height, const QString &key);

} // namespace PlainCipher
