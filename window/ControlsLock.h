#pragma once

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <initializer_list>

// Disables controls for its lifetime and then gives each back the enabled state it had.
class ControlsLock {
public:
    explicit ControlsLock(std::initializer_list<QWidget *> controls) {
        for (QWidget *control : controls) {
            m_saved.append({control, control->isEnabled()});
            control->setEnabled(false);
        }
    }
    ~ControlsLock() {
        for (const Saved &saved : m_saved) {
            if (saved.control)
                saved.control->setEnabled(saved.enabled);
        }
    }
    ControlsLock(const ControlsLock &) = delete;
    ControlsLock &operator=(const ControlsLock &) = delete;

private:
    struct Saved {
        QPointer<QWidget> control;
        bool enabled;
    };
    QVector<Saved> m_saved;
};
