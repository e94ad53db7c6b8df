#pragma once
// Window tests: acting inside a modal dialog's own event loop.

#include <QDialog>
#include <functional>

class QTimer;

namespace tavena::test {

// While it lives, runs action once with the first modal dialog that becomes the active
// window (inside the dialog's exec()). A dialog that opens but does not become active within
// a few seconds is rejected, so a broken test fails instead of hanging; going out of scope
// without having acted fails the test.
class OnModal {
public:
    explicit OnModal(std::function<void(QDialog* dialog)> action);
    ~OnModal();
    OnModal(const OnModal&) = delete;
    OnModal& operator=(const OnModal&) = delete;

private:
    void poll();

    std::function<void(QDialog* dialog)> m_action;
    QTimer* m_timer;
    qint64 m_startedMs;
    bool m_acted = false;
};

} // namespace tavena::test
