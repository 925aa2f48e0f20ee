#pragma once

#include <cstdio>
#include <cstdlib>

// Stops a fuzzer's run at a broken rule, naming the rule and its line, so that libFuzzer keeps the
// input that broke it.
inline void checkRule(bool condition, const char *rule, const char *file, int line) {
    if (condition)
        return;
    std::fprintf(stderr, "%s:%d: %s\n", file, line, rule);
    std::abort();
}
#define CHECK(condition) checkRule(condition, #condition, __FILE__, __LINE__)
