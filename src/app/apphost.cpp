#include "app/apphost.h"

#include "dialogs/dataentrydialog.h"
#include "dialogs/qtext.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTime>
#include <QTimer>
#include <chrono>
#include <thread>

namespace tavena {

void AppHost::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void AppHost::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs));
    // The timer's event wakes the blocked loop when the time is up. A precise timer: a coarse
    // one may fire before the deadline, and the loop would then block until some other event.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!done() && !deadline.hasExpired()) {
        if (timeoutMs >= 0 && !wake.isActive())
            wake.start(static_cast<int>(deadline.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void AppHost::sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TimeOfDay AppHost::timeOfDay()
{
    const QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second()};
}

std::optional<std::string> AppHost::dataEntry()
{
    if (!m_dataEntry)
        return std::nullopt;
    m_dataEntry->inputedit->clear();
    m_dataEntry->inputedit->setFocus();
    if (m_dataEntry->exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQString(m_dataEntry->inputedit->text());
}

} // namespace tavena
