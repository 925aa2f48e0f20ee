#pragma once

#include "Blocks.h"

#include <QVector>

namespace Streams {
class Output;
}

// Writes the result of each block it is given: the block's code units in the order of
// PlainCipher's permutation, as UTF-8, byte for byte. Two halves of a surrogate pair that meet
// in the result make its character, wherever they come from; a half with no other half beside
// it has no UTF-8 form and stops the pass. With no output it only checks.
class ResultWriter : public BlockVisitor {
public:
    ResultWriter(Command command, int width, int height, const QString &key,
                 Streams::Output *output);

    bool visit(const BlockUnits &block) override;
    // Ends the result: false when a high half there still waits for its low one.
    bool finish();

    // Why the result cannot be written: which of its code units, from 0, is half of a pair
    // alone; one line in the interface's language.
    QString loneHalfError() const;

private:
    const QVector<int> &sources(int count);
    uchar *writeHalves(const BlockUnits &block, const QVector<int> &order, uchar *out);

    QVector<int> m_sources;      // for a full block
    QVector<int> m_shortSources; // for a shorter last one, of m_shortCount units
    int m_shortCount = -1;
    Streams::Output *m_output;
    qint64 m_units = 0;    // of the result, before the block
    qint64 m_waiting = -1; // where a high half waits for its low one
    char16_t m_high = 0;
    qint64 m_lone = -1; // the result's code unit, from 0, that is half of a pair alone
};
