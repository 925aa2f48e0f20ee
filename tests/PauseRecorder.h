#pragma once

#include "player/Player.h"
#include "player/StepClock.h"

#include <QMetaObject>
#include <QSignalSpy>
#include <QTest>
#include <QVector>

#include <functional>
#include <memory>

// Times a player's steps for as long as it lives: each pause is recorded instead of waited, and
// the run goes on as soon as the events pending by then have run. onPause, when set, runs at the
// end of each pause, while its step is in sight: an action it leaves for later (a posted event)
// comes in once the next step is shown, as a user's click would.
class PauseRecorder : public StepClock {
public:
    explicit PauseRecorder(Player &player) : m_player(player) { m_player.setClock(this); }
    ~PauseRecorder() override { m_player.setClock(nullptr); }
    PauseRecorder(const PauseRecorder &) = delete;
    PauseRecorder &operator=(const PauseRecorder &) = delete;

    void wait(int milliseconds, std::function<void()> done) override {
        const int ticket = ++*m_ticket;
        const std::weak_ptr<int> alive = m_ticket;
        QMetaObject::invokeMethod(
            &m_player,
            [this, alive, ticket, milliseconds, done] {
                const auto current = alive.lock();
                if (!current || *current != ticket)
                    return;
                pauses.append(milliseconds);
                if (onPause)
                    onPause(milliseconds);
                if (*current == ticket)
                    done();
            },
            Qt::QueuedConnection);
    }
    void cancel() override { ++*m_ticket; }

    int count(int milliseconds) const { return int(pauses.count(milliseconds)); }

    QVector<int> pauses;
    std::function<void(int)> onPause;

private:
    Player &m_player;
    std::shared_ptr<int> m_ticket = std::make_shared<int>(0);
};

// Lets the events run until the player's run has ended, by its last step or otherwise; a run
// that hangs fails the test.
inline void finishRun(Player &player) {
    if (!player.isRunning())
        return;
    QSignalSpy finished(&player, &Player::finished);
    QVERIFY2(finished.wait(60000), "the run did not end");
}
