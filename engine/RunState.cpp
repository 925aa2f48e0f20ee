#include "RunState.h"

int animation_delay = 0;
bool key_mode = false;

namespace {
bool g_inProgress = false;
bool g_abortRequested = false;
} // namespace

namespace Run {

bool inProgress() {
    return g_inProgress;
}

void abort() {
    if (g_inProgress)
        g_abortRequested = true;
}

bool abortRequested() {
    return g_abortRequested;
}

Scope::Scope(bool keyed) {
    g_inProgress = true;
    g_abortRequested = false;
    key_mode = keyed;
}

Scope::~Scope() {
    key_mode = false;
    g_inProgress = false;
    g_abortRequested = false;
}

} // namespace Run
