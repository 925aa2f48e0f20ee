#pragma once

#include "Anchors.h"
#include "fields/CodeUnitEdit.h"
#include "ControlsLock.h"

#include "cipher/Step.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>
#include <optional>

class Banner;
class KeyField;
class Padding;
class Player;
class QLabel;
class QPushButton;
class RunControls;
class StepButton;
class TrackBar;
class WorkingGrid;

// The program's one window: the table's size and the animation speed, the source text and its
// key, the working grid, the cryptogram and its key, and the three commands.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void matrix_xChange();
    void matrix_yChange();
    void Button3Click();
    void Button1Click();
    void Normal_strChange();
    void Button2Click();
    void encode_keyKeyUp();
    void decode_keyKeyUp();
    void Animation_speed_valueChange();
    void Image_author_copyrightClick();

    // Milliseconds per pause unit, as the speed slider sets it.
    int animationDelay() const;
    // What shows the runs on the grid.
    Player &player() { return *m_player; }
    // Makes the filler letters of the runs that follow those of `seed`.
    void seedPadding(quint32 seed);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void FormCreate();
    void lockSizesToKey(const KeyField *field);
    // One of the two cipher commands.
    struct CipherCommand {
        QPushButton *button;
        QString name; // as the title names it while it runs
        const CodeUnitEdit *input;
        const KeyField *key;
        CodeUnitEdit *output;
        QString emptyMessage;
        ::Command kind;
    };
    void runCommand(const CipherCommand &command);
    void runEnded(bool stopped);
    void fieldEdited(const CodeUnitEdit *field);
    void showStep(const Step &step);
    void showPosition();
    void showNarration(const QString &sentence);
    void showError(const QString &message);

    Anchors m_anchors;
    Player *m_player;
    std::unique_ptr<Padding> m_padding;
    std::unique_ptr<RunControls> m_runControls;
    // What a run locks, and the field it writes, while it runs.
    std::optional<ControlsLock> m_runLock;
    CodeUnitEdit *m_runOutput = nullptr;
    std::optional<CodeUnitEdit::ProgramWrite> m_runWrite;
    QString m_narration;
    // Since when the last run was stopped: a click that follows a stop as the second click of a
    // double click starts nothing.
    QElapsedTimer m_sinceStop;

    TrackBar *matrix_x;
    TrackBar *matrix_y;
    QLabel *label11;
    QLabel *Label3;
    WorkingGrid *Setka;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    CodeUnitEdit *Shifr_str;
    CodeUnitEdit *Normal_str;
    QLabel *label_key;
    KeyField *encode_key;
    QLabel *Label7;
    KeyField *decode_key;
    TrackBar *Animation_speed_value;
    QLabel *Label8;
    Banner *Image_author_copyright;
    QLabel *Label2;
    Banner *Image_program_version;
    QLabel *Narration;
    StepButton *Step_back;
    StepButton *Step_forward;
};
