#include "console/consolehost.h"

#include "locale/codepage.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace tavena::console {

void ConsoleHost::deliver(const std::string& utf8Key)
{
    if (!utf8Key.empty() && onKey)
        onKey(utf8ToCp1250(utf8Key));
}

void ConsoleHost::processEvents()
{
    deliver(m_terminal.readKey(0));
}

void ConsoleHost::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (beforeWait)
        beforeWait();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (timeoutMs >= 0 && left <= 0)
            return;
        // From a pipe the bytes belong to later INPUT and INKEY$, so a wait takes none.
        if (!m_terminal.interactive()) {
            if (timeoutMs < 0)
                return; // nothing could ever end it
            std::this_thread::sleep_for(std::chrono::milliseconds(left));
            continue;
        }
        deliver(m_terminal.readKey(timeoutMs < 0 ? -1 : static_cast<int>(left)));
    }
}

void ConsoleHost::sleep(int ms)
{
    if (beforeWait)
        beforeWait();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TimeOfDay ConsoleHost::timeOfDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {fixedHour.value_or(local.tm_hour), local.tm_min, local.tm_sec};
}

std::optional<std::string> ConsoleHost::dataEntry()
{
    if (beforeWait)
        beforeWait();
    const std::optional<std::string> line = m_terminal.readLine();
    if (!line)
        throw EndOfInput();
    return utf8ToCp1250(*line);
}

} // namespace tavena::console
