#include "SpeechPace.h"

#include <algorithm>

QList<QString> SpeechPace::arrive(qint64 now, const QString &sentence, Kind kind) {
    QList<QString> told = release(now);
    // Only a run's steps make a rush: messages come at the user's pace.
    if (kind != Kind::Message)
        m_arrivals.push_back(now);
    if (m_arrivals.size() > size_t(kBurst))
        m_arrivals.pop_front();
    const bool rush = m_arrivals.size() == size_t(kBurst) && now - m_arrivals.front() < kBurstSpan;
    if (!rush && m_held.empty() && told.isEmpty())
        return tell(now, sentence);
    // A step makes the steps held before it stale, and a block's start the earlier blocks' too.
    if (kind != Kind::Message)
        m_held.erase(std::remove_if(m_held.begin(), m_held.end(),
                                    [kind](const Held &held) {
                                        return held.kind == Kind::Step ||
                                               (kind == Kind::BlockStart &&
                                                held.kind == Kind::BlockStart);
                                    }),
                     m_held.end());
    m_held.push_back({sentence, kind});
    return told;
}

qint64 SpeechPace::due() const {
    if (m_held.empty())
        return -1;
    return m_told < 0 ? 0 : m_told + kSpacing;
}

QList<QString> SpeechPace::release(qint64 now) {
    if (m_held.empty() || now < due())
        return {};
    const QString sentence = m_held.front().sentence;
    m_held.pop_front();
    return tell(now, sentence);
}

QList<QString> SpeechPace::tell(qint64 now, const QString &sentence) {
    m_told = now;
    return {sentence};
}
