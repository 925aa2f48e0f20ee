#pragma once

#include "Anchors.h"

#include <QWidget>

#include <memory>

class Banner;
class CodeUnitEdit;
class KeyField;
class QLabel;
class QPushButton;
class RunControls;
class TrackBar;
class WorkingGrid;
struct RunInput;
struct RunTarget;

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
    void encode_keyKeyPress(QChar &key);
    void decode_keyKeyPress(QChar &key);
    void encode_keyKeyUp();
    void decode_keyKeyUp();
    void Animation_speed_valueChange();
    void Image_author_copyrightClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    using RunFunction = void (*)(const RunTarget &, const RunInput &);

    void buildControls();
    void FormCreate();
    void lockSizesToKey(const KeyField *field);
    // One of the two cipher commands.
    struct Command {
        QPushButton *button;
        QString name; // as the title names it while it runs
        const CodeUnitEdit *input;
        const KeyField *key;
        CodeUnitEdit *output;
        QString emptyMessage;
        RunFunction run;
    };
    void runCommand(const Command &command);
    void showError(const QString &message);

    Anchors m_anchors;
    std::unique_ptr<RunControls> m_runControls;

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
};
