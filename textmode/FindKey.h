#pragma once

class QFile;
struct Job;

namespace Streams {
class Output;
}

// The findkey command: looks for the key of a cryptogram read whole from `file`, then writes the
// best key on a line of its own (an empty one for a table without a key) and the decryption it
// gives, byte for byte as decrypt writes it; or, asked for the top candidates, a line for each:
// its score, width, height, language and key, separated by tabs. Gives the text mode's status:
// 0 when one candidate stands out, 3 when none does (the best is written all the same), 2 for a
// cryptogram or options it cannot search with, 1 when the output cannot be written.
namespace FindKey {

int run(const Job &job, QFile &file, Streams::Output &output);

} // namespace FindKey
