#pragma once

#include "engine/Pacing.h"

#include <QVector>

#include <functional>

// Records the pauses of every step instead of sleeping, for as long as it lives. onPause, when
// set, runs at each pause: the moment a user would see the step.
class PauseRecorder {
public:
    PauseRecorder() {
        Pacing::setPause([this](int milliseconds) {
            pauses.append(milliseconds);
            if (onPause)
                onPause(milliseconds);
        });
    }
    ~PauseRecorder() { Pacing::setPause({}); }
    PauseRecorder(const PauseRecorder &) = delete;
    PauseRecorder &operator=(const PauseRecorder &) = delete;

    int count(int milliseconds) const { return int(pauses.count(milliseconds)); }

    QVector<int> pauses;
    std::function<void(int)> onPause;
};
