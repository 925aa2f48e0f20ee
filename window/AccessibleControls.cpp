#include "AccessibleControls.h"

#include "Banner.h"
#include "MainWindow.h"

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

} // namespace

QAccessibleInterface *accessibleControl(const QString &, QObject *object) {
    if (auto *window = qobject_cast<MainWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto *banner = qobject_cast<Banner *>(object))
        return new AccessibleBanner(banner);
    return nullptr;
}
