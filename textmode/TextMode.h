#pragma once

// The program without its window: encrypts or decrypts a text from a file or standard input to
// standard output, and can tell the steps, write a handout or the pictures of the steps; finds
// a cryptogram's key without it.
namespace TextMode {

// Whether the command line asks for the text mode: any argument that is not one of Qt's own
// options for the window, such as -platform with its value. A command line of Qt's options
// alone, or none, opens the window.
bool wanted(int argc, char **argv);

// Whether the window would find no display to open on: on the systems of X11 and Wayland,
// neither is named and no Qt platform is chosen. Says so on standard error, with a word on the
// text mode, which needs none.
bool noDisplay(int argc, char **argv);

// Runs the text mode in the language --lang asks for, or else the window's; gives its status (see
// ExitStatus): 0, 1 when the result, a handout or the pictures cannot be written, 2 when the
// request or its text cannot be worked on, 3 when findkey finds no key that stands out.
int run(int argc, char **argv);

// What the window program of Windows does with a text-mode command line: it cannot write to the
// console it was started from, so it tells the user, in one line there or in a message box, to
// run the console program instead, and gives status 2.
int refuseInWindowProgram(int argc, char **argv);

} // namespace TextMode
