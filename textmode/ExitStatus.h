#pragma once

#include "Streams.h"

// How the text mode ends: its exit statuses, and a failure told on standard error.
namespace ExitStatus {

constexpr int kDone = 0;
constexpr int kNotWritten = 1;    // the result, a handout or the pictures cannot be written
constexpr int kBadInput = 2;      // the request or its text cannot be worked on
constexpr int kNoneStandsOut = 3; // findkey: no candidate reads clearly best

// Tells `message` on standard error and gives `status`.
inline int fail(const QString &message, int status) {
    Streams::complain(message);
    return status;
}

} // namespace ExitStatus
