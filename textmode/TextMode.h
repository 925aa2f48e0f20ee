#pragma once

// The program without its window: encrypts or decrypts a text from a file or standard input to
// standard output, and can tell the steps, write a handout or the pictures of the steps.
namespace TextMode {

// Whether the command line asks for the text mode: a first argument that is no option (a
// command, or a mistyped one), or any of the text mode's commands and options. Anything else,
// Qt's own options such as -platform included, opens the window.
bool wanted(int argc, char **argv);

// Runs the text mode; gives 0, or 2 when the request or its text cannot be worked on.
int run(int argc, char **argv);

} // namespace TextMode
