#include "NarrationLine.h"

#include "look/Faces.h"

namespace {
constexpr int kDesignPixels = 10;
} // namespace

NarrationLine::NarrationLine(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFont(Faces::font(QStringLiteral("Tahoma"), kDesignPixels));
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

void NarrationLine::setScale(qreal scale) {
    const QFont design = Faces::font(QStringLiteral("Tahoma"), kDesignPixels);
    if (qFuzzyCompare(scale, 1)) {
        setFont(design);
        return;
    }
    // Glyphs widen unevenly from one size to the next: the face must not outgrow the line.
    const QString sample =
        QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщ"
                       "ъыьэюяABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                       "0123456789 «»‹›,.:;—–×");
    const qreal room = QFontMetricsF(design).horizontalAdvance(sample) * scale;
    QFont face = design;
    face.setPixelSize(int(kDesignPixels * scale));
    while (face.pixelSize() > 1 && (QFontMetricsF(face).horizontalAdvance(sample) > room ||
                                    QFontMetrics(face).lineSpacing() * 2 > contentsRect().height()))
        face.setPixelSize(face.pixelSize() - 1);
    setFont(face);
}

void NarrationLine::sayProgress(const QString &sentence) {
    const bool heard = !m_progressHeard.isValid() || m_progressHeard.hasExpired(kProgressGap);
    if (heard)
        m_progressHeard.start();
    show(sentence, sentence, heard);
}

bool NarrationLine::fits(const QString &shown) const {
    const QRect room = contentsRect();
    const QRect needed = fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, shown);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// A screen reader hears of the change from the accessible name's own event, and only from it:
// the name changes before the text, which would otherwise tell of a label without one.
void NarrationLine::show(const QString &whole, const QString &shown, bool heard) {
    if (whole == m_sentence && shown == text())
        return;
    m_sentence = whole;
    if (heard)
        setAccessibleName(whole);
    setText(shown);
    setToolTip(whole);
}
