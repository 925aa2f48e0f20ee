#pragma once

#include <QToolButton>

// A button that steps a run back or forward, by a click, Space or Enter. When it can go no further
// it is disabled, unless it has the focus: then it keeps the focus, looks disabled and does
// nothing, so that a key held down on it never walks on into the next control; once the focus
// leaves, it is disabled.
class StepButton : public QToolButton {
    Q_OBJECT

public:
    StepButton(Qt::ArrowType arrow, const QString &text, const QString &keys,
               QWidget *parent = nullptr);

    void setCanStep(bool canStep);
    bool canStep() const { return m_canStep; }
    // Draws the button `scale` times the design's size, its arrow among it.
    void setScale(qreal scale);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    bool m_canStep = true;
    qreal m_scale = 1;
};
