#include "Zoom.h"

#include "Anchors.h"
#include "Banner.h"
#include "NarrationLine.h"
#include "StepButton.h"
#include "TrackBar.h"

#include "grid/WorkingGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The frame that the desktop draws around a window not yet shown, and the practice button's
// icon at the design's size.
const QSize kFallbackFrame(16, 39);
const QSize kIconSize(16, 16);

QSize times(QSize size, qreal scale) {
    return {qRound(size.width() * scale), qRound(size.height() * scale)};
}

} // namespace

Zoom::Zoom(const Parts &parts)
    : QObject(parts.window), m_parts(parts), m_designMinimum(parts.window->minimumSize()),
      m_in(new QAction(tr("Крупнее"), this)), m_inRefused(new QAction(this)),
      m_out(new QAction(tr("Мельче"), this)), m_reset(new QAction(tr("Обычный размер"), this)),
      m_fullScreen(new QAction(tr("Во весь экран"), this)),
      m_menu(new QMenu(tr("Масштаб"), parts.window)), m_stepActions(new QActionGroup(this)) {
    setObjectName(QStringLiteral("zoom"));
    m_menu->setObjectName(QStringLiteral("zoomMenu"));
    // A face set on the window passes on to every control but those with a face of their own.
    QWidget *window = parts.window;
    m_designFonts.append({window, window->font()});
    for (QWidget *control : window->findChildren<QWidget *>())
        if (!control->isWindow() && control->testAttribute(Qt::WA_SetFont))
            m_designFonts.append({control, control->font()});

    m_in->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    m_inRefused->setShortcuts(m_in->shortcuts());
    m_inRefused->setEnabled(false);
    window->addAction(m_inRefused);
    m_out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    m_reset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    m_fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    m_fullScreen->setCheckable(true);
    connect(m_fullScreen, &QAction::triggered, this, &Zoom::setFullScreen);
    connect(m_in, &QAction::triggered, this, [this] { step(+1); });
    connect(m_inRefused, &QAction::triggered, this, [this] { step(+1); });
    connect(m_out, &QAction::triggered, this, [this] { step(-1); });
    connect(m_reset, &QAction::triggered, this, [this] { setPercent(100); });
    for (QAction *action : {m_in, m_out, m_reset, m_fullScreen}) {
        window->addAction(action);
        m_menu->addAction(action);
    }
    m_menu->addSeparator();
    for (const int percent : steps()) {
        QAction *action = m_menu->addAction(tr("%1 %").arg(percent));
        action->setCheckable(true);
        action->setChecked(percent == m_percent);
        action->setData(percent);
        m_stepActions->addAction(action);
        connect(action, &QAction::triggered, this, [this, percent] { setPercent(percent); });
    }
    connect(m_menu, &QMenu::aboutToShow, this, &Zoom::showSteps);
    parts.menu->addSeparator();
    parts.menu->addMenu(m_menu);
}

const QVector<int> &Zoom::steps() {
    static const QVector<int> steps{100, 125, 150, 175, 200, 250, 300};
    return steps;
}

int Zoom::nearestStep(int percent) {
    return *std::min_element(steps().begin(), steps().end(), [percent](int a, int b) {
        return std::abs(a - percent) < std::abs(b - percent);
    });
}

QString Zoom::title(const QString &name, int percent) {
    return percent == 100 ? name : tr("%1 — %2 %").arg(name).arg(percent);
}

bool Zoom::offered(int percent) const {
    if (percent == 100)
        return true;
    const QWidget *window = m_parts.window;
    const QScreen *screen = window->screen();
    if (!screen)
        return false;
    if (isFullScreen())
        return fits(percent, screen->geometry().size());
    const QSize frame =
        window->isVisible() ? window->frameGeometry().size() - window->size() : kFallbackFrame;
    return fits(percent, screen->availableGeometry().size() - frame);
}

bool Zoom::fits(int percent, QSize room) const {
    const QSize needed = times(m_parts.anchors->designSize(), percent / 100.0 / scale());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void Zoom::setFullScreen(bool on) {
    if (on == isFullScreen())
        return;
    QWidget *window = m_parts.window;
    if (on) {
        m_before = m_percent;
        m_normalPlace = window->pos();
        m_normalSize = window->size();
        m_parts.anchors->setCentred(true);
        window->showFullScreen();
        // Without a window manager to do it, the window fills its screen itself.
        if (const QScreen *screen = window->screen())
            window->setGeometry(screen->geometry());
        setPercent(largestOffered());
    } else {
        // Still at full screen's size, the step changes without a resize of its own.
        setPercent(m_before);
        m_before = 0;
        m_parts.anchors->setCentred(false);
        window->showNormal();
        window->resize(m_normalSize);
        window->move(m_normalPlace);
    }
    m_fullScreen->setChecked(on);
    m_parts.anchors->apply(window->size());
}

int Zoom::largestOffered() const {
    int largest = 100;
    for (const int percent : steps())
        if (offered(percent))
            largest = percent;
    return largest;
}

void Zoom::setPercentThatFits(int percent) {
    const int largest = largestOffered();
    if (percent > largest)
        emit told(tr("Масштаб %1 % не поместится на экране: взят %2 %").arg(percent).arg(largest));
    setPercent(std::min(percent, largest));
}

void Zoom::keepOnScreen() {
    QWidget *window = m_parts.window;
    const QSize frame =
        window->isVisible() ? window->frameGeometry().size() - window->size() : kFallbackFrame;
    const QRect outer(window->pos(), window->size() + frame);
    const QScreen *screen = QGuiApplication::screenAt(outer.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // Into the room by its far edge first, so that a window larger than the room keeps its near
    // edge on the room's.
    const auto shift = [](int near, int far, int roomNear, int roomFar) {
        int by = std::min(0, roomFar - far);
        if (near + by < roomNear)
            by = roomNear - near;
        return by;
    };
    const QPoint by(shift(outer.left(), outer.right(), room.left(), room.right()),
                    shift(outer.top(), outer.bottom(), room.top(), room.bottom()));
    if (!by.isNull())
        window->move(window->pos() + by);
}

// A step down is always taken; a step up only when the screen holds it, and else the narration
// line says that it would not fit.
void Zoom::step(int direction) {
    const QVector<int> &all = steps();
    const int next = int(all.indexOf(m_percent)) + direction;
    if (next < 0 || next >= all.size())
        return;
    if (direction < 0 || offered(all[next]))
        setPercent(all[next]);
    else
        emit told(tr("Крупнее не поместится на экране"));
    showOffers();
}

void Zoom::showSteps() {
    for (QAction *action : m_stepActions->actions()) {
        const int percent = action->data().toInt();
        action->setVisible(offered(percent));
        action->setChecked(percent == m_percent);
    }
    showOffers();
}

// «Крупнее» is enabled while a larger step fits; else its stand-in takes the keys.
void Zoom::showOffers() {
    const QVector<int> &all = steps();
    const int next = int(all.indexOf(m_percent)) + 1;
    m_in->setEnabled(next < all.size() && offered(all[next]));
    m_inRefused->setEnabled(!m_in->isEnabled());
}

// The faces first, so that the labels that size themselves to their text measure it in the new
// one; then the places; then what draws at the size it has been given.
void Zoom::setPercent(int percent) {
    if (percent == m_percent || !steps().contains(percent))
        return;
    QWidget *window = m_parts.window;
    Anchors &anchors = *m_parts.anchors;
    const qreal before = scale();
    const QSize grown = window->size() - anchors.designSize();
    m_percent = percent;
    const qreal now = scale();
    for (const auto &[control, design] : m_designFonts) {
        if (!control)
            continue;
        QFont font = design;
        // Rounded down, so that a text never outgrows the room made for it.
        if (design.pixelSize() > 0)
            font.setPixelSize(std::max(1, int(design.pixelSize() * now)));
        else
            font.setPointSizeF(design.pointSizeF() * now);
        control->setFont(font);
    }
    m_parts.grid->setScale(now);
    for (TrackBar *slider : m_parts.sliders)
        slider->setScale(now);
    for (StepButton *button : m_parts.stepButtons)
        button->setScale(now);
    m_parts.practice->setIconSize(times(kIconSize, now));
    anchors.setScale(now);
    for (QLabel *label : window->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (!label->wordWrap() && !qobject_cast<Banner *>(label))
            label->adjustSize();
    window->setMinimumSize(times(m_designMinimum, now));
    if (!isFullScreen()) {
        window->resize(anchors.designSize() + times(grown, now / before));
        keepOnScreen();
    }
    anchors.apply(window->size());
    for (Banner *banner : m_parts.banners)
        banner->setScale(now);
    m_parts.narration->setScale(now);
    for (QAction *action : m_stepActions->actions())
        action->setChecked(action->data().toInt() == m_percent);
    showOffers();
    emit changed(m_percent);
}
