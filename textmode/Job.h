#pragma once

#include "Request.h"

#include "cipher/Padding.h"
#include "cipher/Step.h"
#include "cryptanalysis/KeyFinder.h"

#include <QString>

#include <optional>

// A request to run a command, checked: what the cipher commands and findkey need, each value valid
// and fit with the others; exercise takes its own options from the request's Given.
struct Job {
    Verb verb = Verb::Encrypt;
    // The cipher's command; findkey's is a decryption with the key it finds.
    Command command = Command::Encrypt;
    QString key;
    int width = 8;
    int height = 8;
    // The padding letters' seed, and exercise's for its draws; the clock's when absent.
    std::optional<quint32> seed;
    Fillers fillers = Fillers::Cyrillic; // the padding letters' alphabet
    bool steps = false;                  // every step's sentence goes before the result
    QString pdf;                         // a handout to write, or exercise's task sheets
    bool allSteps = false;               // the handout shows every step, not each block's tables
    std::optional<int> maxPages;         // a PDF's most pages; the paper's own limit when absent
    QString png;                         // a folder for the pictures of the steps
    QString gif;                         // an animation to write
    int frameMilliseconds = 0;           // how long the animation holds a step; its own pace when 0
    bool noText = false;                 // the animation shows no sentences
    std::optional<int> maxFrames; // the animation's most frames; the paper's own limit when absent
    QString file;                 // the text; standard input when empty or "-"

    // findkey's search: the language its candidates are read in, the one key length to try (0
    // for every length and the tables without a key), and how many candidates to list instead
    // of the best one's decryption (0 for that decryption).
    KeyFinder::LanguageChoice language = KeyFinder::LanguageChoice::Either;
    int keyLength = 0;
    int top = 0;

    bool drawsPaper() const { return !pdf.isEmpty() || !png.isEmpty() || !gif.isEmpty(); }

    // The job a request of Kind::Run asks for, or nothing with the reason, one line in the
    // interface's language, in `error`: the request has each value within its range already, and
    // the job checks how they go together. With a key each side is as long as the key unless
    // given; without one, 8.
    static std::optional<Job> check(const Request &request, QString &error);
};
