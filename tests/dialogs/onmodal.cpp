#include "dialogs/onmodal.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <gtest/gtest.h>

namespace tavena::test {
namespace {

constexpr qint64 kPatienceMs = 5000;

} // namespace

OnModal::OnModal(std::function<void(QDialog* dialog)> action)
    : m_action(std::move(action))
    , m_timer(new QTimer)
    , m_startedMs(QDateTime::currentMSecsSinceEpoch())
{
    QObject::connect(m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer->start(5);
}

OnModal::~OnModal()
{
    delete m_timer;
    if (!m_acted)
        ADD_FAILURE() << "no modal dialog became the active window";
}

void OnModal::poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog->isActiveWindow()) {
        m_timer->stop();
        m_acted = true;
        m_action(dialog);
    } else if (dialog && QDateTime::currentMSecsSinceEpoch() - m_startedMs > kPatienceMs) {
        m_timer->stop();
        dialog->reject();
    }
}

} // namespace tavena::test
