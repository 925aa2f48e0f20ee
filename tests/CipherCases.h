#pragma once

#include "cipher/Step.h"

#include <QString>
#include <QTest>

#include <algorithm>

// Runs of the cipher with their results, which the plain cipher and the window's runs of either
// command must both give: one table, rows of one command or both added by cipherCases().
struct CipherCase {
    const char *name;
    Command command;
    QString text;
    int width;
    int height;
    QString key;
    QString result;
};

inline const QVector<CipherCase> &allCipherCases() {
    static const QVector<CipherCase> cases{
        {"rows in, columns out", Command::Encrypt, "ABCDEF", 3, 2, "", "ADBECF"},
        {"spaces removed", Command::Encrypt, "AB C DEF", 3, 2, "", "ADBECF"},
        // k2 < k3 < k1: every column and every row moves.
        {"key", Command::Encrypt, "ABCDEFGHI", 3, 3, "cab", "EHBFICDGA"},
        {"decryption with the key", Command::Decrypt, "EHBFICDGA", 3, 3, "cab", "ABCDEFGHI"},
        {"columns in, rows out", Command::Decrypt, "ADBECF", 3, 2, "", "ABCDEF"},
        {"short cryptogram", Command::Decrypt, "ADB", 3, 2, "", "ABD"},
        {"one cell a block", Command::Encrypt, "а б\r\nв", 1, 1, "", "аб\r\nв"},
        {"one cell a block, decrypted", Command::Decrypt, "a b\r\n", 1, 1, "", "a b\r\n"},
        {"a line break takes two cells", Command::Encrypt, "AB\r\nCD", 3, 2, "", "A\nBC\rD"},
        {"one-character key", Command::Decrypt, "я", 1, 1, "ж", "я"},
        {"width 10, height 1", Command::Encrypt, "0123456789", 10, 1, "9", "0123456789"},
        {"width 1, height 10", Command::Encrypt, "0123456789", 1, 10, "", "0123456789"},
        // A column moves down to row `width` only: in a table 2 wide and 4 high row 3 stays.
        {"higher than wide", Command::Encrypt, "ABCDEFGH", 2, 4, "ba", "DBFGCAEH"},
        {"exact code units", Command::Encrypt,
         QStringLiteral("\r") + QChar(0xd800) + QChar(0) + QStringLiteral("\n"), 2, 2, "",
         QStringLiteral("\r") + QChar(0) + QChar(0xd800) + QStringLiteral("\n")},
    };
    return cases;
}

// The columns command, text, width, height, key and result, with a row for each case of
// `commands`.
inline void cipherCases(std::initializer_list<Command> commands) {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("result");
    for (const CipherCase &row : allCipherCases()) {
        if (std::find(commands.begin(), commands.end(), row.command) != commands.end())
            QTest::newRow(row.name)
                << row.command << row.text << row.width << row.height << row.key << row.result;
    }
}
