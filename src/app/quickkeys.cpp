#include "app/quickkeys.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace tavena {
namespace {

const QuickKey* find(const QKeyEvent& event)
{
    // The keypad flag and other modifiers than these do not make another key.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeyCombination pressed(modifiers, static_cast<Qt::Key>(event.key()));
    const auto found = std::find_if(kQuickKeys.begin(), kQuickKeys.end(),
                                    [pressed](const QuickKey& key) { return key.keys == pressed; });
    return found == kQuickKeys.end() ? nullptr : &*found;
}

} // namespace

QKeySequence quickKeySequence(QuickAction action)
{
    for (const QuickKey& key : kQuickKeys)
        if (key.action == action)
            return QKeySequence(key.keys);
    return {};
}

bool QuickKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
        if (key->isAutoRepeat())
            return m_taken.count(key->key()) != 0;
        return m_taken.erase(key->key()) != 0;
    }
    const QuickKey* quick = find(*key);
    if (!quick)
        return false;
    if (key->isAutoRepeat() && m_taken.count(key->key()) != 0) {
        if (quick->repeats)
            m_handler(quick->action, widget->window());
        return true;
    }
    if (!m_handler(quick->action, widget->window()))
        return false;
    m_taken.insert(key->key());
    return true;
}

} // namespace tavena
