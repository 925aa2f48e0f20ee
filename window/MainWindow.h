#pragma once

#include "Anchors.h"

#include <QWidget>

#include <memory>

class Banner;
class CodeUnitEdit;
class KeyField;
class NarrationLine;
class Player;
class QLabel;
class QPushButton;
class QToolButton;
class RunController;
class StepButton;
class TrackBar;
class WorkingGrid;
class Zoom;

// The program's one window, "Form2": the table's size and the animation speed, the source text
// and its key, the working grid with the narration line and the step buttons under it, the
// cryptogram and its key, and the three commands. It lays its controls out as the design places
// them, anchored to its edges, and answers the controls that are not a run's: the sliders and
// their captions, the source's counter, the key fields' size lock, the credit banner and
// «Выход». Everything about a run is its RunController's.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // What shows the runs on the grid.
    Player &player();
    // Makes the filler letters of the runs that follow those of `seed`.
    void seedPadding(quint32 seed);
    Zoom &zoom() { return *m_zoom; }
    const Zoom &zoom() const { return *m_zoom; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void placeCaptions();
    void wireControls();
    void showWidth();
    void showHeight();
    void showSpeed();
    void countSource();
    void lockSizesToKey(const KeyField *key);
    void openMakersPage();

    Anchors m_anchors;
    std::unique_ptr<RunController> m_run;
    // The application's focus changes reach the window only while it stands whole: its controls'
    // own going in QWidget's destructor moves the focus too.
    QMetaObject::Connection m_focusWatch;
    Zoom *m_zoom;

    TrackBar *m_width;
    TrackBar *m_height;
    TrackBar *m_speed;
    QLabel *m_widthCaption;
    QLabel *m_heightCaption;
    QLabel *m_speedCaption;
    WorkingGrid *m_grid;
    NarrationLine *m_narration;
    QToolButton *m_practice;
    StepButton *m_stepBack;
    StepButton *m_stepForward;
    QLabel *m_sourceCaption;
    QLabel *m_counter;
    CodeUnitEdit *m_source;
    QLabel *m_keyCaption;
    KeyField *m_encryptionKey;
    QLabel *m_cryptogramCaption;
    CodeUnitEdit *m_cryptogram;
    QLabel *m_decryptionKeyCaption;
    KeyField *m_decryptionKey;
    QPushButton *m_encrypt;
    QPushButton *m_decrypt;
    QPushButton *m_exit;
    Banner *m_credit;
    QLabel *m_title;
    Banner *m_version;
};
