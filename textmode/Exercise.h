#pragma once

class QFile;
struct Job;
struct Request;

// The exercise command: tasks for a class, each non-empty line of `file` a source text, written
// as a task sheet for each variant into the PDF of --pdf and their answers into that of
// --answers. `job` holds what it shares with the cipher commands, checked: the key, the table's
// sides, the seed, the files' page limit. Gives the text mode's status: 0 when written, 2 for
// options or texts it cannot make tasks of (nothing written), 1 when a file cannot be written.
namespace Exercise {

int run(const Request &request, const Job &job, QFile &file);

} // namespace Exercise
