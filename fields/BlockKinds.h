#pragma once

#include <QVector>

class QTextDocument;

// Keeps each block of a text field's document the kind it has (a line of its own, or a soft
// continuation of the line before it; see ExactText). When an edit joins blocks and its first
// block is left empty, the document drops that block and keeps the one after, with that block's
// kind: a line of its own would then continue the line before it, or the other way round, though
// no line break was selected. The kind belongs to where the block begins, so the block at the
// edit's start gets back the kind it had before.
class BlockKinds {
public:
    explicit BlockKinds(QTextDocument &document) : m_document(document) {}

    // Takes the kinds as the document has them now.
    void read();
    // What an edit at `position`, `added` characters long, did to the blocks.
    void changed(int position, int added);
    // Gives a block that an edit joined its kind back.
    void restore();
    // Whether the last change was the restoring's own.
    bool restoring() const { return m_restoring; }

private:
    QTextDocument &m_document;
    QVector<bool> m_soft{false};
    int m_rejoined = -1; // a block whose kind a join changed, or -1
    bool m_rejoinedSoft = false;
    bool m_restoring = false;
};
