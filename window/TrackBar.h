#pragma once

#include <QSlider>

#include <memory>

class QStyle;

// A horizontal slider with tick marks at its two ends only, below the channel, that shows its
// position in a tooltip above the thumb while it is dragged.
class TrackBar : public QSlider {
    Q_OBJECT

public:
    TrackBar(int minimum, int maximum, int position, int arrowStep, int pageStep,
             QWidget *parent = nullptr);
    ~TrackBar() override;

    // Draws the channel, the thumb and the ticks `scale` times the design's size.
    void setScale(qreal scale);

signals:
    // The position notification: a position that the program sets and that differs from the
    // one before; and each move of the user's, with a key, the mouse or the wheel, also one that
    // leaves the position as it was, and the end of a drag.
    void changed();

private:
    void showPosition(int position);

    std::unique_ptr<QStyle> m_scaledStyle;
};
