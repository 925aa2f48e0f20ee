#pragma once

#include "cipher/Padding.h"
#include "cipher/Step.h"
#include "cipher/Table.h"

#include <QByteArray>
#include <QString>

#include <array>

class QIODevice;

// A block of the text as the text mode moves it: its UTF-16 code units, each one a character of
// the Basic Multilingual Plane as its UTF-8 bytes, or half of a surrogate pair.
struct BlockUnits {
    static constexpr int kCapacity = Table::kMaxSide * Table::kMaxSide;
    // Past 1 to 3, the byte counts of a whole character, a unit's kind tells a half of a pair.
    enum Kind : quint8 { High = 5, Low = 6 };

    // A character's UTF-8 bytes, the first one lowest (the bits past them mean nothing), or a
    // half's code unit.
    std::array<quint32, kCapacity> cells;
    std::array<quint8, kCapacity> kinds;
    int count = 0;       // code units held
    int textLength = 0;  // of them, those of the text: the rest are filler letters
    bool halves = false; // whether any of them is half of a pair
    int index = 0;       // the block's number, from 0

    // The code units as a string.
    QString text() const;
};

// What a pass over the text does with each of its blocks, in order; false stops the pass.
class BlockVisitor {
public:
    virtual bool visit(const BlockUnits &block) = 0;

protected:
    ~BlockVisitor() = default;
};

// Cuts a text in UTF-8 into blocks of code units as Script does: an encryption's spaces removed,
// its last block filled up with letters of `fillers` drawn from a fresh Padding of `seed`, a
// decryption's last block as short as it is. Malformed UTF-8 stops it at the offset of its first
// byte.
class BlockReader {
public:
    enum class Stop {
        End,         // the text is read to its end
        InvalidByte, // at invalidOffset()
        ReadFailed,  // the device could not be read on
        Visitor,     // the visitor stopped the pass
    };

    BlockReader(Command command, int blockSize, quint32 seed, Fillers fillers = Fillers::Cyrillic);

    // One pass over the text from where `device` stands to its end, in pieces of kPiece bytes,
    // that hands each block to `visitor`. A text `checked` has been counted to its end before
    // and is the same again: it is not checked again, and its counts stay.
    Stop read(QIODevice &device, BlockVisitor &visitor, bool checked = false) {
        return pass(device, &visitor, checked);
    }
    // One pass that only checks the UTF-8 and counts.
    Stop count(QIODevice &device) { return pass(device, nullptr, false); }

    // What the last pass has read: the text's length in code units, spaces included; the spaces
    // that an encryption removes; the characters outside the Basic Multilingual Plane, each two
    // code units; the number of blocks.
    qint64 length() const { return m_length; }
    qint64 spaces() const { return m_spaces; }
    qint64 pairs() const { return m_pairs; }
    int blocks() const;
    quint32 seed() const { return m_seed; }
    // That the text is not UTF-8: its malformed byte's value and offset, one line in the
    // interface's language.
    QString invalidByteError() const;

private:
    Stop pass(QIODevice &device, BlockVisitor *visitor, bool checked);
    qsizetype check(const uchar *bytes, qsizetype size);
    static qsizetype wholeEnd(const uchar *bytes, qsizetype size);
    void fill(const uchar *bytes, const uchar *end, BlockVisitor &visitor);
    bool hand(BlockVisitor &visitor);

    Command m_command;
    int m_size;
    quint32 m_seed;
    Fillers m_fillers;
    QByteArray m_buffer;
    BlockUnits m_block;
    int m_handed = 0;
    qint64 m_length = 0;
    qint64 m_spaces = 0;
    qint64 m_pairs = 0;
    bool m_stopped = false;
    qint64 m_invalidOffset = -1; // of the malformed byte, in the text
    uchar m_invalidByte = 0;
};
