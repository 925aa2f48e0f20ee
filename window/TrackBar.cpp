#include "TrackBar.h"

#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace {

// The application's look of a slider, Fusion's, with its measures enlarged.
class ScaledSliderStyle : public QProxyStyle {
public:
    explicit ScaledSliderStyle(qreal scale)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_scale(scale) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        const int design = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_SliderThickness:
        case PM_SliderControlThickness:
        case PM_SliderLength:
        case PM_SliderTickmarkOffset:
            return qRound(design * m_scale);
        default:
            return design;
        }
    }

private:
    qreal m_scale;
};

} // namespace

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

TrackBar::~TrackBar() = default;

// At the design's size the slider keeps the application's own style.
void TrackBar::setScale(qreal scale) {
    std::unique_ptr<QStyle> previous = std::move(m_scaledStyle);
    if (qFuzzyCompare(scale, 1)) {
        setStyle(nullptr);
        return;
    }
    m_scaledStyle = std::make_unique<ScaledSliderStyle>(scale);
    setStyle(m_scaledStyle.get());
}

void TrackBar::showPosition(int position) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QToolTip::showText(mapToGlobal(QPoint(thumb.center().x(), thumb.top() - 28)),
                       QString::number(position), this);
}
