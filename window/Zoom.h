#pragma once

#include <QFont>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QVector>

class Anchors;
class Banner;
class NarrationLine;
class QAction;
class QActionGroup;
class QMenu;
class QToolButton;
class QWidget;
class StepButton;
class TrackBar;
class WorkingGrid;

// The window's zoom, for a room that looks at it from afar: every place, size and face of the
// window grows by one factor, in steps from 100 to 300 %. Ctrl+= (and Ctrl++) and Ctrl+− step it,
// Ctrl+0 goes back to 100 %, F11 turns full screen on and off, and the «Масштаб» submenu of the
// grid's menu holds the keys and every step, the current one checked. A step whose window would not
// fit the screen is not offered: «Крупнее» is disabled at the largest step that fits, and its keys
// then say why. A step keeps the whole window on the screen that holds it, moving it as little as
// needed, and changes nothing but sizes and that place.
class Zoom : public QObject {
    Q_OBJECT

public:
    // What grows beyond the anchored places and the faces: whatever draws at a size of its own.
    struct Parts {
        QWidget *window;
        Anchors *anchors;
        WorkingGrid *grid;
        QVector<Banner *> banners;
        QVector<StepButton *> stepButtons;
        QVector<TrackBar *> sliders;
        QToolButton *practice;
        NarrationLine *narration;
        QMenu *menu;
    };

    // Takes the window's faces as they are now for the design's.
    explicit Zoom(const Parts &parts);

    static const QVector<int> &steps();
    // The nearest step to `percent`.
    static int nearestStep(int percent);
    // The window's title at rest: its name, and the zoom when it is not 100 %.
    static QString title(const QString &name, int percent);

    int percent() const { return m_percent; }
    qreal scale() const { return m_percent / 100.0; }
    // Zooms to a step, whether or not the screen holds it.
    void setPercent(int percent);
    // Whether the window at the step fits the screen it is on; 100 % always does.
    bool offered(int percent) const;
    // The largest offered step.
    int largestOffered() const;
    // Zooms to `percent`, or to the largest offered step when that is smaller, and says so.
    void setPercentThatFits(int percent);
    // Moves the window as little as needed for all of it, frame and all, to lie on the screen
    // that holds it; where it is larger than the screen, its top or left edge lies on the
    // screen's.
    void keepOnScreen();

    QAction &zoomIn() { return *m_in; }
    QAction &zoomOut() { return *m_out; }
    QAction &reset() { return *m_reset; }
    QAction &fullScreen() { return *m_fullScreen; }
    QMenu &menu() { return *m_menu; }
    // Full screen shows the window's content centred at the largest step that fits; leaving it
    // brings back the step and the place from before.
    void setFullScreen(bool on);
    bool isFullScreen() const { return m_before > 0; }

signals:
    void changed(int percent);
    // A sentence for the narration line: what a step that did not fit did.
    void told(const QString &sentence);

private:
    void step(int direction);
    void showSteps();
    void showOffers();
    bool fits(int percent, QSize room) const;

    Parts m_parts;
    int m_percent = 100;
    QVector<QPair<QPointer<QWidget>, QFont>> m_designFonts;
    QSize m_designMinimum;
    QAction *m_in;
    // Takes «Крупнее»'s keys while it is disabled, to say why.
    QAction *m_inRefused;
    QAction *m_out;
    QAction *m_reset;
    QAction *m_fullScreen;
    int m_before = 0; // the step before full screen; 0 when not in it
    QPoint m_normalPlace;
    QSize m_normalSize;
    QMenu *m_menu;
    QActionGroup *m_stepActions;
};
