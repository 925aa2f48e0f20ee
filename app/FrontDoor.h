#pragma once

struct Request;

// What the program does with its command line before it opens the window or runs the text mode
// (see Request::Kind: the window when no command is given).
namespace FrontDoor {

// Whether the window would find no display to open on: on the systems of X11 and Wayland,
// neither is named and no Qt platform is chosen, neither in the environment nor among Qt's
// options in `request`. Says so on standard error, with a word on the text mode, which needs none.
bool noDisplay(const Request &request, char *program);

// What the window program of Windows does with a text-mode request: it cannot write to the
// console it was started from, so it tells the user, in one line there or in a message box, to
// run the console program instead, and gives status 2.
int refuseTextMode(const Request &request, char *program);

} // namespace FrontDoor
