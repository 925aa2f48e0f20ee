#pragma once

#include "fields/CodeUnitEdit.h"
#include "fields/KeyField.h"
#include "grid/WorkingGrid.h"
#include "player/Player.h"
#include "window/MainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The program's window, shown, with its controls found by their object names, as the tests of
// the window and the benchmark drive it.
class WindowFixture {
public:
    // Makes and shows a new window; false when it was not shown.
    bool openWindow() {
        form = std::make_unique<MainWindow>();
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }
    void closeWindow() { form.reset(); }

    template <typename T> T *get(const char *name) const {
        T *control = form->findChild<T *>(QLatin1String(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    QSlider *slider(const char *name) const { return get<QSlider>(name); }
    WorkingGrid *grid() const { return get<WorkingGrid>("Setka"); }
    CodeUnitEdit *field(const char *name) const { return get<CodeUnitEdit>(name); }
    KeyField *key(const char *name) const { return get<KeyField>(name); }
    QPushButton *button(const char *name) const { return get<QPushButton>(name); }
    QString caption(const char *name) const { return get<QLabel>(name)->text(); }
    Player &player() const { return form->player(); }

    // Runs `action` once the events pending now have run: inside the next step of a run, or
    // while it is paused.
    void later(const std::function<void()> &action) const {
        QTimer::singleShot(0, form.get(), action);
    }

    std::unique_ptr<MainWindow> form;
};
