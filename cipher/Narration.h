#pragma once

#include <QCoreApplication>
#include <QString>

#include "Step.h"

class Script;

// What a sentence needs to know of its run besides the step.
struct RunShape {
    Command command = Command::Encrypt;
    int blockCount = 0;
    int width = 1;
    int height = 1;
    bool keyed = true;
};

// The four moments of a block that a handout's summary shows: its table filled; after the first
// pass of moves (the columns of an encryption, the rows of a decryption); after the second; and
// read out.
enum class SummaryStage { Filled, FirstPass, SecondPass, ReadOut };

// Each step of a run told in one plain sentence, Russian or English: what it does and why, in terms
// of what the table shows at that step. A line that moves is named by the place it stood in before
// its pass, since the pass moves lines from a copy of the table taken before it; a column move that
// leaves the rows below some row where they are says so. What a sentence says of the key's order
// is the order the run uses: code units compared as numbers. Every character a sentence quotes
// is visible (see Printable) and keeps its own direction.
class Narration {
    Q_DECLARE_TR_FUNCTIONS(Narration)

public:
    static QString describe(const RunShape &run, const Step &step);
    static QString describe(const Script &script, const Step &step);

    // What a summary's picture of a block's table shows; `readOut` is what the block reads out.
    static QString summary(const RunShape &run, SummaryStage stage, const QString &readOut);

    // What the line says at rest: what to do next.
    static QString hint();
    // What it says once a run has ended and its steps can still be looked back on.
    static QString reviewHint();
    // What it says when an encryption's text was spaces alone, which it removes.
    static QString onlySpacesHint();

    // A character as a sentence names it: «буква «к»», «цифра «7»», «пробел», «знак ‹TAB›»,
    // «знак «!»».
    static QString character(const QString &text);
};
