#pragma once

#include "BlockKinds.h"
#include "EditHistory.h"
#include "KeptSelection.h"
#include "TripleClick.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

// A multi-line text field that keeps every UTF-16 code unit written into it: text() returns
// exactly what setText() and append() put in, lone carriage returns and line feeds, NUL and
// lone surrogate halves included. A carriage return followed by a line feed shows as a line
// break; a code unit that would otherwise vanish or change shows as a visible mark. A mark is
// only how its code unit is shown: selecting, copying, typing or undoing next to it never turns
// it into text, and deleting it deletes the one code unit. A line break the user types reads as
// CR LF, and a typed character that the document would turn into something else (U+2029,
// U+2028, U+FFFC) is kept as a mark, as a pasted one is. Copy and paste between such fields keep
// the text exact, and text pasted or dropped from another program keeps every code unit, its
// line breaks in whatever form they come (LF, CR LF or a lone CR). Marks are drawn by the field
// itself (see MarkSpacer).
//
// Text the program writes is laid out one wrapped line to a document block ("soft" blocks that
// continue the line before them and stand for no code unit), so that adding to a long text lays
// out only its last line. The kind of each block (a line of its own or a soft continuation) is
// a property of the exact text: whatever the document does to blocks when an edit joins them,
// the block that begins where the edit begins keeps the kind it had.
//
// Undo and redo work on the exact text (see EditHistory), step by step of what the user changed;
// neither a new layout nor the program's writing to another field touches that history. Outside a
// program write, setText() starts the history anew and append() is no step (what is appended lies
// after every step, which stay valid).
//
// A program write (beginProgramWrite() … endProgramWrite(), or a ProgramWrite guard) is one
// step: between the two, setText() and append() are not steps of their own, and after the end
// one undo brings back exactly the text the field held at the beginning, and redo the text it
// held at the end. The user may go on editing during a program write; those edits become part of
// its step, and undo and redo wait until it ends. Program writes nest; the outermost counts.
class CodeUnitEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CodeUnitEdit(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // Adds text at the end; the cost does not depend on how long the field already is.
    void append(const QString &text);
    // Takes `length` code units off the end. Like append(), it is no step of the history: a
    // step whose text it shortens still undoes to the text from before the step.
    void chop(qsizetype length);

    void beginProgramWrite();
    void endProgramWrite();

    // Holds a program write for its lifetime.
    class ProgramWrite {
    public:
        explicit ProgramWrite(CodeUnitEdit &field) : m_field(field) { field.beginProgramWrite(); }
        ~ProgramWrite() { m_field.endProgramWrite(); }
        ProgramWrite(const ProgramWrite &) = delete;
        ProgramWrite &operator=(const ProgramWrite &) = delete;

    private:
        CodeUnitEdit &m_field;
    };

    bool canUndo() const { return m_history.canUndo() && !isReadOnly(); }
    bool canRedo() const { return m_history.canRedo() && !isReadOnly(); }

public slots:
    // The field's own history of its exact text, also behind the shortcuts and the context menu.
    void undo();
    void redo();
    // Deletes the selection, as the user's edit.
    void deleteSelection();

signals:
    // The text changed, by the user or by the program.
    void changed();
    // The user changed the text: typed, deleted, pasted, cut, dropped, undid or redid. It follows
    // changed().
    void edited();
    // The user is about to change the text: a key that edits, a paste, a cut, a drop, an input
    // method's text, an undo or a redo. Whoever has shortened the text outside the history (see
    // chop()) gives it back now, so that the edit and the history apply to the whole text; a
    // selection that reaches the end takes in what comes back.
    void aboutToEdit();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool moveAsPlainField(QKeyEvent *event);
    void insertExact(const QString &exact);
    void walkHistory(bool back);
    void replaceExact(qsizetype at, qsizetype length, const QString &text);
    int exactOffset(int position) const;
    void layOut(int anchor, int position);
    void reflow();
    void writeAsProgram(const std::function<void()> &write);
    void userEdited();
    void joinMetMarks();
    void rememberSelection();

    QString m_text;
    EditHistory m_history;
    BlockKinds m_kinds{*document()};
    bool m_typing = false;
    TripleClick m_clicks;
    bool m_writing = false;
    // The cursor and the selection as the user left them, and whether the program is showing them
    // after its own writing.
    KeptSelection m_kept;
    bool m_placing = false;
    int m_flowWidth = -1;
    QTimer m_reflowTimer{this};
};
