#pragma once

#include <QSyntaxHighlighter>

class QPainter;
class QRectF;
class QTextBlock;

// How a text field shows its marks (see ExactText and Marks): a mark's glyph is laid out as wide
// as the mark and not drawn, and the field draws the mark over the room it takes. The room
// belongs to the display only: it is not in the document, so nothing typed or pasted next to a
// mark can take it.
class MarkSpacer : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

    // Draws the marks of a block laid out in `box`, in the field's font.
    static void paintMarks(QPainter &painter, const QTextBlock &block, const QRectF &box,
                           const QFont &font);

protected:
    void highlightBlock(const QString &text) override;
};
