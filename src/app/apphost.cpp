#include "app/apphost.h"

#include "dialogs/dataentrydialog.h"
#include "dialogs/qtext.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTime>
#include <QTimer>
#include <algorithm>

namespace tavena {

void AppHost::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void AppHost::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    wait(done, timeoutMs, QEventLoop::AllEvents);
}

void AppHost::sleep(int ms)
{
    if (sleepEnds) {
        wait(sleepEnds, ms, QEventLoop::AllEvents);
        return;
    }
    // Qt keeps the excluded input queued, in order, for the next pass that takes it; meanwhile
    // the windows repaint, the window manager's close and screen readers are served.
    wait([] { return false; }, ms, QEventLoop::ExcludeUserInputEvents);
    // The keys that came meanwhile wait in the window system's queue; glib's dispatcher looks
    // there only when woken, and their arrival woke it during the pause. Woken now, it hands
    // them on at the next pass, as it would have after a blocking sleep.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

void AppHost::wait(const std::function<bool()>& done, int timeoutMs, QEventLoop::ProcessEventsFlags flags)
{
    QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                          : QDeadlineTimer(timeoutMs, Qt::PreciseTimer));
    // The timer's event wakes the blocked loop when the time is up. A precise timer: a coarse
    // one may fire before the deadline, and the loop would then block until some other event.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!done() && !deadline.hasExpired()) {
        if (timeoutMs >= 0 && !wake.isActive())
            wake.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | flags);
    }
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
