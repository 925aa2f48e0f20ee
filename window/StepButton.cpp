#include "StepButton.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

StepButton::StepButton(Qt::ArrowType arrow, const QString &text, const QString &keys,
                       QWidget *parent)
    : QToolButton(parent) {
    setArrowType(arrow);
    setText(text);
    setToolTip(QStringLiteral("%1 (%2)").arg(text, keys));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(text);
    setAccessibleDescription(toolTip());
}

void StepButton::setCanStep(bool canStep) {
    m_canStep = canStep;
    setEnabled(canStep || hasFocus());
    update();
}

void StepButton::setScale(qreal scale) {
    m_scale = scale;
    update();
}

void StepButton::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_canStep)
            click();
        event->accept();
        return;
    }
    if (!m_canStep && event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void StepButton::focusOutEvent(QFocusEvent *event) {
    QToolButton::focusOutEvent(event);
    if (!m_canStep)
        setEnabled(false);
}

void StepButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (!m_canStep) {
        option.state &= ~(QStyle::State_Enabled | QStyle::State_MouseOver);
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    // The style draws its arrow at a size of its own: the whole button is drawn at the design's
    // size and enlarged.
    painter.scale(m_scale, m_scale);
    option.rect = QRect(QPoint(), (QSizeF(size()) / m_scale).toSize());
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

bool StepButton::hitButton(const QPoint &position) const {
    return m_canStep && QToolButton::hitButton(position);
}
