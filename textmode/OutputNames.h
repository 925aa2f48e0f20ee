#pragma once

#include <QString>

struct Job;
struct Request;

// What a command's outputs are named, checked before anything is written.
namespace OutputNames {

// Why the outputs that `request` names cannot be written as asked, or nothing: an output that is
// the text's file or another output, a link to either included, and "-", standard output, for an
// output where the result already goes there or for the pictures' folder. The task sheet and the
// answers of one file are told by the exercise itself.
QString refusal(const Request &request, const Job &job);

} // namespace OutputNames
