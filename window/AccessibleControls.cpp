#include "AccessibleControls.h"

#include "Banner.h"
#include "MainWindow.h"
#include "NarrationLine.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace {

// A banner is asked for its interface on its first event, which can come before it takes the
// focus: what it is follows its focus policy at each question.
class AccessibleBanner : public QAccessibleWidget {
public:
    explicit AccessibleBanner(Banner *banner) : QAccessibleWidget(banner, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        return isLink() ? QAccessible::Link : QAccessible::Graphic;
    }

    QStringList actionNames() const override {
        return isLink() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString &name) override {
        if (isLink() && name == pressAction())
            emit static_cast<Banner *>(widget())->clicked();
    }

private:
    bool isLink() const { return widget()->focusPolicy() & Qt::TabFocus; }
};

// The narration line: a status bar, named by the sentence heard last, whose one child is the
// notification of that sentence.
class AccessibleNarration : public QAccessibleWidget {
public:
    explicit AccessibleNarration(NarrationLine *line)
        : QAccessibleWidget(line, QAccessible::StatusBar) {}

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(line()->announcement()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child && child->object() == line()->announcement() ? 0 : -1;
    }

private:
    NarrationLine *line() const { return static_cast<NarrationLine *>(widget()); }
};

class AccessibleAnnouncement : public QAccessibleObject {
public:
    explicit AccessibleAnnouncement(Announcement *announcement) : QAccessibleObject(announcement) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text text) const override {
        return text == QAccessible::Name ? announcement()->sentence : QString();
    }
    QRect rect() const override { return QRect(line()->mapToGlobal(QPoint(0, 0)), line()->size()); }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(line());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

private:
    Announcement *announcement() const { return static_cast<Announcement *>(object()); }
    NarrationLine *line() const { return static_cast<NarrationLine *>(object()->parent()); }
};

} // namespace

QAccessibleInterface *accessibleControl(const QString &, QObject *object) {
    if (auto *window = qobject_cast<MainWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto *banner = qobject_cast<Banner *>(object))
        return new AccessibleBanner(banner);
    if (auto *line = qobject_cast<NarrationLine *>(object))
        return new AccessibleNarration(line);
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new AccessibleAnnouncement(announcement);
    return nullptr;
}
