#pragma once

#include "cipher/Table.h"

#include <QClipboard>
#include <QLineEdit>

// A single-line field for a key of at most kMaxLength code units, none of them repeated. A
// character that arrives, typed, pasted, dropped or from an input method, is refused when one of
// its code units is already in the field or earlier in the incoming text; what the new text
// replaces (the selection) does not count, and a surrogate pair is kept or refused whole, never
// split. Then the length limit applies, again to whole characters. When nothing is taken, the
// field and its selection stay as they were. Every change of the text, from any source, is
// reported by textChanged(); a paste or a drop that the length limit cuts short, by
// cutShort().
class KeyField : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kMaxLength = Table::kMaxSide;

    explicit KeyField(QWidget *parent = nullptr);

    // Inserts incoming text at the cursor the way a paste does.
    void insertFiltered(const QString &incoming);

signals:
    // Of `offered` code units pasted or dropped that repeat nothing, only `taken` found room.
    void cutShort(int taken, int offered);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    void insertCounted(const QString &incoming);
    QString keptText() const;
    QString newCharacters(const QString &incoming, qsizetype *offered = nullptr) const;
};
