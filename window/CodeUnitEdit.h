#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <functional>

// A multi-line text field that keeps every UTF-16 code unit written into it: text() returns
// exactly what setText() and append() put in, lone carriage returns and line feeds, NUL and
// lone surrogate halves included. A carriage return followed by a line feed shows as a line
// break; a code unit that would otherwise vanish or change shows as a visible mark. A mark is
// only how its code unit is shown: selecting, copying, typing or undoing next to it never turns
// it into text, and deleting it deletes the one code unit. A line break the user types reads as
// CR LF. Copy and paste between such fields keep the text exact. What the program writes is not
// an edit for the user to undo.
//
// Text the program writes is laid out one wrapped line to a document block ("soft" blocks that
// continue the line before them and stand for no code unit), so that adding to a long text lays
// out only its last line.
class CodeUnitEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CodeUnitEdit(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // Adds text at the end; the cost does not depend on how long the field already is.
    void append(const QString &text);

signals:
    // The text changed, by the user or by the program.
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void insertShown(QTextCursor &cursor, const QString &text) const;
    QString decode(int from, int to) const;
    void insertFlowing(QTextCursor &cursor, const QString &text, bool joinPrevious = false);
    void splitWrappedLines(QTextBlock block);
    void reflow();
    void writeAsProgram(const std::function<void()> &write);
    int documentPosition(int exactOffset) const;
    void userEdited();

    QString m_text;
    bool m_writing = false;
    int m_flowWidth = -1;
    QTimer m_reflowTimer;
};
