#include "app/screenreader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QString>
#include <cstdlib>

namespace tavena {
namespace {

constexpr int kReplyTimeoutMs = 3000;

// Without either, libdbus would try to launch a bus of its own on the X display.
bool sessionHasBus()
{
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && QFileInfo::exists(QString::fromLocal8Bit(runtime) + "/bus");
}

} // namespace

void AtSpiScreenReader::ask(std::function<void(bool on)> answer)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        answer(false);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                      "org.freedesktop.DBus.Properties", "Get");
    get << QString("org.a11y.Status") << QString("ScreenReaderEnabled");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get, kReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [answer = std::move(answer)](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                finished->deleteLater();
                answer(!reply.isError() && reply.value().variant().toBool());
            });
}

std::unique_ptr<ScreenReaderProbe> screenReaderProbe()
{
    if (sessionHasBus())
        return std::make_unique<AtSpiScreenReader>();
    return std::make_unique<NoScreenReader>();
}

} // namespace tavena
