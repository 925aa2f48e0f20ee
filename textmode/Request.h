#pragma once

#include "cipher/Step.h"

#include <QString>
#include <QStringList>

#include <optional>

// What a command line of the text mode asks for:
//   tarvelin encrypt [--key K] [--width W] [--height H] [--seed N] [--steps] [--pdf FILE]
//                    [--png DIR] [FILE]
//   tarvelin decrypt [--key K] [--width W] [--height H] [--steps] [--pdf FILE] [--png DIR] [FILE]
struct Request {
    enum class Kind {
        Run,     // a command to run
        Help,    // the help is asked for
        Version, // the version is asked for
        Invalid, // the command line makes no sense: see `error`
    };

    Kind kind = Kind::Invalid;
    QString error;
    // The help text, in Russian.
    QString help;

    Command command = Command::Encrypt;
    QString key;
    // With a key, each side is as long as the key unless given; without one, 8.
    int width = 8;
    int height = 8;
    std::optional<quint32> seed; // the padding letters' seed; the clock's when absent
    bool steps = false;          // every step's sentence goes before the result
    QString pdf;                 // a handout to write
    QString png;                 // a folder for the pictures of the steps
    QString file;                // the text; standard input when empty or "-"

    // Reads `arguments`, the program's name first. The words of QCommandLineParser are in the
    // language of the translators installed.
    static Request parse(const QStringList &arguments);
};
