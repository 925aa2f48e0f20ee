#include "TrackBar.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

TrackBar::TrackBar(int minimum, int maximum, int position, int arrowStep, int pageStep,
                   QWidget *parent)
    : QSlider(Qt::Horizontal, parent) {
    setRange(minimum, maximum);
    setValue(position);
    setSingleStep(arrowStep);
    setPageStep(pageStep);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(maximum - minimum);
    connect(this, &QSlider::valueChanged, this, &TrackBar::changed);
    // A user's action has moved the position already when it is reported, but not yet the value:
    // when the two agree, no value change will follow to notify.
    connect(this, &QSlider::actionTriggered, this, [this] {
        if (sliderPosition() == value())
            emit changed();
    });
    connect(this, &QSlider::sliderReleased, this, &TrackBar::changed);
    connect(this, &QSlider::sliderMoved, this, &TrackBar::showPosition);
    connect(this, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });
}

void TrackBar::showPosition(int position) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QToolTip::showText(mapToGlobal(QPoint(thumb.center().x(), thumb.top() - 28)),
                       QString::number(position), this);
}
