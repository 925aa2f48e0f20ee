#pragma once

#include "cipher/Padding.h"
#include "cipher/Step.h"

#include <QString>
#include <QVector>

#include <memory>

class Script;

// Exercises for a class, as plain code: each student's variant of the same kinds of task, with
// texts dealt from a pool and keys drawn from a seed, and the answer of each task. The same
// texts, settings and seed give the same variants.
namespace Worksheet {

// Which tasks a variant holds: all encryptions, all decryptions, or the two in turn.
enum class Kinds { Encrypt, Decrypt, Mixed };

// A source text of the pool, with its line in the input, from 1.
struct Text {
    QString text;
    int line = 0;
};

struct Settings {
    Kinds kinds = Kinds::Encrypt;
    QString key;       // every task's key; empty to draw one for each task
    int keyLength = 0; // the drawn keys' length; 0 to draw it from 3 to 6 as well
    int width = 0;     // the table's sides; 0 for the key's length
    int height = 0;
    int variants = 1;                    // how many students' sheets
    int tasks = 2;                       // how many tasks on each
    quint32 seed = 0;                    // of every draw
    QString keyLetters;                  // what drawn keys are made of, in their order
    Fillers fillers = Fillers::Cyrillic; // the alphabet of the filler letters
};

// One task: what the student is given, and what the run it asks for gives.
struct Task {
    int line = 0;   // the source text's line
    QString source; // the text as the input gives it
    // The run the student does: an encryption of the source, or a decryption of its cryptogram.
    std::shared_ptr<const Script> run;

    Command command() const;
    // What the task gives: the text to encrypt (the source) or the cryptogram to decrypt.
    QString question() const;
    // The filler letters an encryption writes after its text, which the task gives as well.
    QString fillers() const;
    // What the run reads out: the cryptogram, or the text with its filler letters.
    QString answer() const;
};

struct Variant {
    int number = 1; // from 1
    QVector<Task> tasks;
};

// The most variants and tasks a sheet takes.
constexpr int kMaxVariants = 200;
constexpr int kMaxTasks = 10;

// The letters drawn keys are made of: Latin for texts of more Latin letters than Cyrillic ones,
// Cyrillic (without «ё») otherwise; in both the alphabet's order is the code units' order, which
// the cipher sorts a key by.
QString keyLetters(const QVector<Text> &texts);

// The variants for `texts`, which are not empty, under `settings`, which make sense: the tasks
// of every variant are of the same kinds in the same order, «mixed» beginning with an
// encryption. The texts are dealt from the pool shuffled, a round of all of them at a time, each
// about as often as any other; where the pool allows, a sheet holds no text twice, and no task
// has the text of the same task on the sheet before.
QVector<Variant> make(const QVector<Text> &texts, const Settings &settings);

// A task of each kind and table the settings can give, for `text`, with a key of the letters
// in order: what to try whether a text fits on a page with every task it may be given.
QVector<Task> everyShape(const Text &text, const Settings &settings);

// A task for a run that is already made, as the window has it.
Task taskOf(std::shared_ptr<const Script> run);

} // namespace Worksheet
