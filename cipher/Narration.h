#pragma once

#include <QCoreApplication>
#include <QString>

class Script;
struct Step;

// Each step of a run told in one plain Russian sentence: what it does and why. What a sentence
// says of the key's order is the order the run uses: code units compared as numbers.
class Narration {
    Q_DECLARE_TR_FUNCTIONS(Narration)

public:
    static QString describe(const Script &script, const Step &step);

    // What the line says at rest: what to do next.
    static QString hint();
    // What it says once a run has ended and its steps can still be looked back on.
    static QString reviewHint();

    // A character as a sentence names it: «к» in quotes, a space, a line break or a control
    // code by name.
    static QString character(const QString &text);
};
