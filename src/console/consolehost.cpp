#include "console/consolehost.h"

#include "locale/codepage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <unistd.h>

namespace tavena::console {

void ConsoleHost::deliver(const std::string& utf8Key)
{
    if (!utf8Key.empty() && onKey)
        onKey(utf8ToCp1250(utf8Key));
}

void ConsoleHost::processEvents()
{
    QCoreApplication::processEvents();
    deliver(m_terminal.readKey(0));
}

void ConsoleHost::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (beforeWait)
        beforeWait();
    if (instant && timeoutMs >= 0)
        return;
    const QDeadlineTimer deadline =
        timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(std::chrono::milliseconds(timeoutMs));
    // Only wakes the dispatcher when the time is up; set again before each block, as a timer
    // may fire a little before the deadline.
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    // From a pipe the bytes belong to later INPUT and INKEY$, so a wait takes none.
    std::unique_ptr<QSocketNotifier> keys;
    if (m_terminal.interactive() && !m_terminal.closed())
        keys = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    while (!done()) {
        if (keys) {
            const std::string key = m_terminal.readKey(0);
            if (m_terminal.closed())
                keys.reset(); // a closed input stays readable and would wake the loop for ever
            if (!key.empty()) {
                deliver(key);
                continue;
            }
        }
        if (deadline.hasExpired())
            return;
        if (!deadline.isForever())
            alarm.start(std::chrono::ceil<std::chrono::milliseconds>(std::chrono::nanoseconds(deadline.remainingTimeNSecs())));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void ConsoleHost::sleep(int ms)
{
    if (beforeWait)
        beforeWait();
    if (instant)
        return;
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
