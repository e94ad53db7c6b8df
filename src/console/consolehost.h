#pragma once
// The machine's host in a terminal: keys and entries from standard input, the real clock
// (with a fixed hour when asked), waits that block in Qt's event dispatcher until a key, an
// event (the speech engine's notifications) or the time is up. Needs a QCoreApplication.

#include "console/terminal.h"
#include "runtime/host.h"

#include <functional>
#include <optional>

namespace tavena::console {

// Thrown when INPUT finds the end of standard input: the program ends there.
struct EndOfInput {};

class ConsoleHost : public Host {
public:
    explicit ConsoleHost(Terminal& terminal) : m_terminal(terminal) {}

    // A key arrived (Windows-1250): the machine's key buffer takes it, a playing chord ends.
    std::function<void(const std::string&)> onKey;
    // Before a wait and before an entry is read: output due by then is shown.
    std::function<void()> beforeWait;
    std::optional<int> fixedHour;
    // Pauses and timed waits end at once (scripted play); waits for an event still wait.
    bool instant = false;

    void processEvents() override;
    void waitUntil(const std::function<bool()>& done, int timeoutMs) override;
    void sleep(int ms) override;
    TimeOfDay timeOfDay() override;
    std::optional<std::string> dataEntry() override;

private:
    void deliver(const std::string& utf8Key);

    Terminal& m_terminal;
};

} // namespace tavena::console
