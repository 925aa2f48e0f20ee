#pragma once

#include <QList>
#include <QString>

#include <deque>

// When a screen reader is told each sentence of the narration line: at once while they come no
// faster than it can follow, and at most one a second while they come in a rush, as a fast run's
// steps do. What is held back then is told in order, a second apart: every message (a question,
// an answer's feedback, a save's result, a refusal, what a key did), the latest block's start,
// and the latest step, so that the run's last sentence is always told. Plain code: the caller
// gives the time and keeps the timer.
class SpeechPace {
public:
    enum class Kind {
        Message,    // never dropped
        Step,       // a step of a run: a later one makes it stale
        BlockStart, // a block's first step: only a later block's start makes it stale
    };

    // Milliseconds between two sentences told while they come in a rush.
    static constexpr qint64 kSpacing = 1000;
    // They come in a rush when kBurst steps have come within kBurstSpan milliseconds; each step
    // of the slowest run lasts at least 240 ms.
    static constexpr int kBurst = 6;
    static constexpr qint64 kBurstSpan = 600;

    // A sentence comes at `now` (milliseconds); returns it when it is to be told at once.
    QList<QString> arrive(qint64 now, const QString &sentence, Kind kind);
    // When the next sentence held back is due; -1 when none is held.
    qint64 due() const;
    // The sentence held back that is due by `now`, if any.
    QList<QString> release(qint64 now);

private:
    struct Held {
        QString sentence;
        Kind kind;
    };
    QList<QString> tell(qint64 now, const QString &sentence);

    std::deque<qint64> m_arrivals;
    std::deque<Held> m_held;
    qint64 m_told = -1; // when the last sentence was told
};
