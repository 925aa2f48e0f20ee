#pragma once

#include <QElapsedTimer>
#include <QLabel>

// The line under the grid that tells, in one sentence of at most two lines, what the step in
// sight does, what to do next, or what has just happened. Its tooltip and what a screen reader
// reads are always the whole sentence; a screen reader hears each new one, once: every sentence
// a screen reader is told goes through here.
class NarrationLine : public QLabel {
    Q_OBJECT

public:
    explicit NarrationLine(QWidget *parent = nullptr);

    // Shows the sentence; nothing happens when it is already shown.
    void say(const QString &sentence);
    // Shows `sentence` with `%1` standing for a path, the middle of the path left out where the
    // whole would not fit the line's two lines; the tooltip and the screen reader get it whole.
    void sayWithPath(const QString &sentence, const QString &path);
    // Shows a sentence of a long task's progress; a screen reader hears one such sentence at most
    // once every kProgressGap milliseconds, and the others only show.
    void sayProgress(const QString &sentence);
    static constexpr int kProgressGap = 2000;

    QString sentence() const { return m_sentence; }

    // Sets the face `scale` times the design's, or the largest below that whose text is no wider
    // than the design's times `scale` and whose two lines fit the line's height.
    void setScale(qreal scale);

    // Whether the sentence shows whole at the line's size in its face.
    bool fits(const QString &shown) const;

private:
    void show(const QString &whole, const QString &shown, bool heard = true);

    QString m_sentence;
    QElapsedTimer m_progressHeard;
};
