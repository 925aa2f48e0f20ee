#pragma once

#include <QSlider>

// A horizontal slider with tick marks at its two ends only, below the channel, that shows its
// position in a tooltip above the thumb while it is dragged.
class TrackBar : public QSlider {
    Q_OBJECT

public:
    TrackBar(int minimum, int maximum, int position, int arrowStep, int pageStep,
             QWidget *parent = nullptr);

private:
    void showPosition(int position);
};
