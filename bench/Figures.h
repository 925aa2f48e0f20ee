#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// A figure of the benchmark: what was measured, against its goal.
struct Figure {
    const char *name;
    double value;
    double goal;
    std::string detail;
};

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline void report(const Figure &figure) {
    std::printf("%-34s %7.3f   goal <= %-5.2f %s   %s\n", figure.name, figure.value, figure.goal,
                figure.value <= figure.goal ? "met   " : "MISSED", figure.detail.c_str());
    std::fflush(stdout);
}
