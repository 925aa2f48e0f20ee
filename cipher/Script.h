#pragma once

#include "Step.h"

#include <QString>
#include <QVector>

class Padding;

// A whole run of one command: the text cut into blocks of width × height characters, each
// block's steps, and the result. The steps of a block are worked out when asked for, so a long
// text costs nothing until its blocks are shown; the filler letters of an encryption are drawn
// once, when the script is made, so every look at a block shows the same ones.
class Script {
public:
    // An encryption removes the text's spaces and fills the last block up with letters drawn
    // from `padding`; a decryption takes its text as it is and draws nothing. `passes` says how
    // the lines are put into order where a table allows a choice (see swapsLines()).
    Script(Command command, const QString &text, int width, int height, const QString &key,
           Padding &padding, Passes passes = Passes::Copying);

    Command command() const { return m_command; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QString key() const { return m_key; }
    // The text the run works on: for an encryption, without its spaces.
    QString text() const { return m_text; }
    bool keyed() const { return !m_key.isEmpty(); }
    Passes passes() const { return m_passes; }
    // The grid's column and row counts during the run: one more each with a key.
    int gridColumns() const;
    int gridRows() const;

    // The columns a block's table takes (see tableColumns()).
    QVector<int> tableColumns() const;

    int blockCount() const { return m_blocks; }
    // The characters of a block as they go into the table, filler letters included.
    QString blockText(int block) const;
    QVector<Step> steps(int block) const;

    // Everything the run reads out, in order.
    QString result() const;

private:
    int blockSize() const { return m_width * m_height; }

    Command m_command;
    QString m_text;
    QString m_padding;
    int m_width;
    int m_height;
    QString m_key;
    Passes m_passes;
    int m_blocks;
};
