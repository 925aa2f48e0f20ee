#include "Banner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kFill(0x25, 0x25, 0x25);
constexpr int kFontPixels = 11; // 8 points at 96 dots per inch
} // namespace

void Banner::draw(const QString &text, const QColor &textColour) {
    m_text = text;
    m_textColour = textColour;
    // Drawn at the screen's pixel density, so that the text stays sharp on scaled screens.
    const qreal density = devicePixelRatioF();
    QPixmap picture(size() * density);
    picture.setDevicePixelRatio(density);
    picture.fill(kFill);
    QPainter painter(&picture);
    QFont font = QApplication::font();
    font.setPixelSize(qRound(kFontPixels * m_scale));
    painter.setFont(font);
    painter.setPen(textColour);
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.end();
    setPixmap(picture);
}

void Banner::setScale(qreal scale) {
    m_scale = scale;
    draw(m_text, m_textColour);
}

void Banner::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void Banner::keyPressEvent(QKeyEvent *event) {
    const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Space;
    if (!activates || event->modifiers() & ~Qt::KeypadModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        emit clicked();
    event->accept();
}

void Banner::focusInEvent(QFocusEvent *event) {
    QLabel::focusInEvent(event);
    update();
}

void Banner::focusOutEvent(QFocusEvent *event) {
    QLabel::focusOutEvent(event);
    update();
}

void Banner::paintEvent(QPaintEvent *event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
