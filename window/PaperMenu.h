#pragma once

#include "paper/GridLook.h"

#include <QObject>
#include <QString>

#include <memory>

class Player;
class QAction;
class QMenu;
class QPoint;
class Script;
class WorkingGrid;

// The grid's context menu: the run in sight, running, paused or finished, saved as a handout in
// PDF or as a picture of each step. The right mouse button, the menu key and Shift+F10 open it;
// its items are active while a run is in sight, and their file dialogs leave the window live.
// The run saved is the one in sight when an item is chosen.
class PaperMenu : public QObject {
    Q_OBJECT

public:
    PaperMenu(WorkingGrid &grid, Player &player);

    QMenu &menu() { return *m_menu; }
    QAction &handoutAction() { return *m_handout; }
    QAction &picturesAction() { return *m_pictures; }

    // What the dialogs' choices do; each gives why it could not, or nothing.
    QString saveHandout(const Script &script, const QString &file) const;
    QString savePictures(const Script &script, const QString &folder) const;

private:
    // The window's grid as the paper draws it.
    GridLook look() const;
    void popUp(const QPoint &position);
    void chooseHandoutFile();
    void choosePicturesFolder();
    void saved(const QString &error);

    WorkingGrid &m_grid;
    Player &m_player;
    QMenu *m_menu;
    QAction *m_handout;
    QAction *m_pictures;
};
