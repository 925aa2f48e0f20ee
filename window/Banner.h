#pragma once

#include <QLabel>

// A picture of its own size with one line of text drawn at the top right on a dark fill.
// A click on it is reported.
class Banner : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Draws the picture once, at the banner's current size.
    void draw(const QString &text, const QColor &textColour);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
