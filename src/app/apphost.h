#pragma once
// The machine's host in the window: Qt's event loop, the clock and the data-entry dialog.

#include "runtime/host.h"

#include <QEventLoop>

namespace tavena {

class DataEntryDialog;

class AppHost : public Host {
public:
    void setDataEntryDialog(DataEntryDialog* dialog) { m_dataEntry = dialog; }

    // While set, a sleep lets the user's keys through and ends as soon as it returns true: a
    // listing of one's own is stopped in its PAUSE. The stored program's pauses take no keys.
    std::function<bool()> sleepEnds;

    void processEvents() override;
    void waitUntil(const std::function<bool()>& done, int timeoutMs) override;
    void sleep(int ms) override;
    TimeOfDay timeOfDay() override;
    std::optional<std::string> dataEntry() override;

private:
    static void wait(const std::function<bool()>& done, int timeoutMs, QEventLoop::ProcessEventsFlags flags);

    DataEntryDialog* m_dataEntry = nullptr;
};

} // namespace tavena
