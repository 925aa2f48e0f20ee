#pragma once

struct Request;

// The program without its window: encrypts or decrypts a text from a file or standard input to
// standard output, and can tell the steps, write a handout or the pictures of the steps; finds
// a cryptogram's key without it; makes exercises for a class.
namespace TextMode {

// Runs `request`, which is not Kind::Window, in the language its --lang asks for, or else the
// window's; `program` is argv[0]. Gives its status (see ExitStatus): 0, 1 when the result, a
// handout or the pictures cannot be written, 2 when the request or its text cannot be worked on,
// 3 when findkey finds no key that stands out.
int run(const Request &request, char *program);

} // namespace TextMode
