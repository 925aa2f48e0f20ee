#pragma once

class QFile;
struct Job;

namespace Streams {
class Output;
}

// The encrypt and decrypt commands: the text of `file` through the cipher to `output`, and, as
// the job asks, every step's sentence before the result, a handout, the pictures of the steps and
// an animation. A text that can be read again is checked whole before anything is written. Gives
// the text mode's status: 0, 1 when the result or a file cannot be written, 2 for a text that
// cannot be worked on.
namespace CipherRun {

int run(const Job &job, QFile &file, Streams::Output &output);

} // namespace CipherRun
