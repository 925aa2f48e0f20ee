#pragma once

#include "cipher/Table.h"

#include <QClipboard>
#include <QLineEdit>

#include <functional>

// A single-line field for a key of at most kMaxLength code units, none of them repeated. A typed
// character goes through the key-press filter first; text that arrives by pasting, dropping or
// an input method loses every character with a code unit already in the field or earlier in the
// incoming text (a surrogate pair is kept or lost whole, never split), and then the length limit
// applies, again to whole characters. Every change of the text, from any source, is reported by
// textChanged().
class KeyField : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kMaxLength = Table::kMaxSide;

    explicit KeyField(QWidget *parent = nullptr);

    // Sees each typed character before the field takes it; setting it to the null character
    // discards it.
    void setKeyPressFilter(std::function<void(QChar &)> filter) { m_filter = std::move(filter); }

    // Inserts incoming text at the cursor the way a paste does.
    void insertFiltered(const QString &incoming);

signals:
    void keyReleased();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    QString newCharacters(const QString &incoming) const;

    std::function<void(QChar &)> m_filter;
};
