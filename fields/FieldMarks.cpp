#include "FieldMarks.h"

#include "ExactText.h"

#include "cipher/Printable.h"
#include "look/Marks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
const QColor kMarkColour(0xe0, 0x6c, 0x75);
} // namespace

void MarkSpacer::highlightBlock(const QString &) {
    const QTextBlock block = currentBlock();
    const QFont font = document()->defaultFont();
    const QFontMetricsF metrics(font);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (!ExactText::isMark(format))
            continue;
        const char16_t unit = ExactText::markedUnit(format);
        QTextCharFormat room;
        room.setForeground(Qt::transparent);
        room.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        room.setFontLetterSpacing(Marks::width(font, Printable::name(unit)) -
                                  metrics.horizontalAdvance(ExactText::markGlyph(unit)));
        setFormat(fragment.position() - block.position(), fragment.length(), room);
    }
}

void MarkSpacer::paintMarks(QPainter &painter, const QTextBlock &block, const QRectF &box,
                            const QFont &font) {
    const QTextLayout *layout = block.layout();
    for (auto it = block.begin(); layout && !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (!ExactText::isMark(format))
            continue;
        const QString name = Printable::name(ExactText::markedUnit(format));
        for (int k = 0; k < fragment.length(); ++k) {
            const int at = fragment.position() - block.position() + k;
            const QTextLine line = layout->lineForTextPosition(at);
            if (!line.isValid())
                continue;
            const qreal left = line.cursorToX(at);
            const qreal right = line.cursorToX(at + 1);
            const QRectF rect(box.left() + std::min(left, right), box.top() + line.y(),
                              std::abs(right - left), line.height());
            Marks::paint(painter, rect, font, name, kMarkColour);
        }
    }
}
