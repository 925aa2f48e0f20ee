#include "NarrationLine.h"

#include "look/Faces.h"

#include <QAccessible>

NarrationLine::NarrationLine(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFont(Faces::font(QStringLiteral("Tahoma"), 10));
}

void NarrationLine::say(const QString &sentence) {
    show(sentence, sentence);
}

void NarrationLine::sayWithPath(const QString &sentence, const QString &path) {
    const QString whole = sentence.arg(path);
    QString shown = whole;
    // Shorter and shorter middles, down to the path's two ends.
    for (int width = fontMetrics().horizontalAdvance(path); !fits(shown) && width > 0;
         width -= width / 8 + 1)
        shown = sentence.arg(fontMetrics().elidedText(path, Qt::ElideMiddle, width));
    show(whole, shown);
}

bool NarrationLine::fits(const QString &shown) const {
    const QRect room = contentsRect();
    const QRect needed = fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, shown);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void NarrationLine::show(const QString &whole, const QString &shown) {
    if (whole == m_sentence && shown == text())
        return;
    m_sentence = whole;
    setText(shown);
    setToolTip(whole);
    setAccessibleName(whole);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}
