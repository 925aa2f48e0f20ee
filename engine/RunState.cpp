#include "RunState.h"

#include <QEventLoop>

int animation_delay = 0;
bool key_mode = false;

namespace {

bool g_inProgress = false;
bool g_abortRequested = false;
bool g_paused = false;
// The loop a paused run waits in, if it waits.
QEventLoop *g_pauseLoop = nullptr;
// What a resume or a stop request ends the wait with; the application ending all its loops ends
// it with another code.
constexpr int kWoken = 0x7a7;

void wake() {
    if (g_pauseLoop)
        g_pauseLoop->exit(kWoken);
}

} // namespace

namespace Run {

bool inProgress() {
    return g_inProgress;
}

void abort() {
    if (!g_inProgress)
        return;
    g_abortRequested = true;
    wake();
}

bool abortRequested() {
    return g_abortRequested;
}

void setPaused(bool paused) {
    if (!g_inProgress)
        return;
    g_paused = paused;
    if (!paused)
        wake();
}

bool paused() {
    return g_paused;
}

bool waitWhilePaused() {
    bool waited = false;
    while (g_paused && !g_abortRequested) {
        waited = true;
        QEventLoop loop;
        g_pauseLoop = &loop;
        const int ended = loop.exec();
        g_pauseLoop = nullptr;
        if (ended != kWoken)
            g_abortRequested = true;
    }
    return waited;
}

Scope::Scope(bool keyed) {
    g_inProgress = true;
    g_abortRequested = false;
    g_paused = false;
    key_mode = keyed;
}

Scope::~Scope() {
    key_mode = false;
    g_inProgress = false;
    g_abortRequested = false;
    g_paused = false;
}

} // namespace Run
