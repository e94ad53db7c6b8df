#pragma once
// Window tests: one QApplication for the test program, and a way to act inside a modal
// dialog's own event loop.

#include <QDialog>
#include <functional>

namespace tavena::test {

// Runs action with the dialog once a modal dialog is the active window (inside its exec()).
// Should none appear within a few seconds the test fails, and a modal dialog that is open
// but never becomes active is rejected, so a broken test fails instead of hanging.
void whenModalActive(std::function<void(QDialog* dialog)> action);

} // namespace tavena::test
