#pragma once

#include <QLabel>

// A picture of its own size with one line of text drawn at the top right on a dark fill.
// A click on it is reported, and so are Enter and Space when it has the focus (give it a focus
// policy to make it a control); while it has the focus, a frame shows it.
class Banner : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Draws the picture once, at the banner's current size.
    void draw(const QString &text, const QColor &textColour);
    // Draws the picture again at the banner's current size, its text `scale` times the design's.
    void setScale(qreal scale);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_textColour;
    qreal m_scale = 1;
};
