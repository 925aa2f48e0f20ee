#pragma once

#include "speech/SpeechPace.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <functional>

// What a screen reader is told of one sentence of the narration line: a notification inside the
// line, named by the sentence.
class Announcement : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QString sentence;
};

// The line under the grid that tells, in one sentence of at most two lines, what the step in
// sight does, what to do next, or what has just happened. Its tooltip is always the whole
// sentence. Every sentence a screen reader is told goes through here: the line is a status bar
// whose notifications announce each new sentence, once, paced by SpeechPace so that a fast run
// does not drown the screen reader; its name is the sentence heard last.
class NarrationLine : public QLabel {
    Q_OBJECT

public:
    explicit NarrationLine(QWidget *parent = nullptr);

    // Shows the sentence and announces it; nothing happens when it is already shown. A message
    // is always heard; of a run's steps, those that come in a rush are heard sparingly.
    void say(const QString &sentence, SpeechPace::Kind kind = SpeechPace::Kind::Message);
    // Shows `sentence` with `%1` standing for a path, the middle of the path left out where the
    // whole would not fit the line's two lines; the tooltip and the screen reader get it whole.
    void sayWithPath(const QString &sentence, const QString &path);
    // Shows a sentence of a long task's progress; a screen reader hears one such sentence at most
    // once every kProgressGap milliseconds, and the others only show.
    void sayProgress(const QString &sentence);
    static constexpr int kProgressGap = 2000;
    // Tells a screen reader what a key has just done, as a pause or a zoom step, which the window
    // shows otherwise; the line stays as it is.
    void mention(const QString &sentence);

    QString sentence() const { return m_sentence; }
    // The sentence a screen reader was told last.
    QString heard() const { return m_heard; }
    // The notification of the sentence heard last.
    Announcement *announcement() const { return m_announcements[m_latest]; }

    // Sets the face `scale` times the design's, or the largest below that whose text is no wider
    // than the design's times `scale` and whose two lines fit the line's height.
    void setScale(qreal scale);

    // Whether the sentence shows whole at the line's size in its face.
    bool fits(const QString &shown) const;

    // Reads the time, in milliseconds, from `clock` in place of the event loop's: for tests.
    void setClock(std::function<qint64()> clock);

private:
    void show(const QString &whole, const QString &shown, bool heard = true,
              SpeechPace::Kind kind = SpeechPace::Kind::Message);
    void announce(const QList<QString> &sentences);
    void release();
    qint64 now() const;

    QString m_sentence;
    QString m_heard;
    QElapsedTimer m_progressHeard;
    // A screen reader reads a notification's name when it gets to its event, which may be after
    // the next sentence: each of the last few sentences keeps a notification of its own.
    static constexpr int kAnnouncements = 8;
    Announcement *m_announcements[kAnnouncements];
    int m_latest = 0;
    SpeechPace m_pace;
    QTimer m_release;
    QElapsedTimer m_elapsed;
    std::function<qint64()> m_clock;
};
