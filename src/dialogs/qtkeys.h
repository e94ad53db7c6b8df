#pragma once
// Qt's key events in the machine's terms: the one table from Qt keys to key codes, the
// character a key gives, and the feed of the key-state tracker.

#include "braille/keystate.h"

#include <QKeyEvent>
#include <QObject>
#include <functional>
#include <string>

namespace tavena {

// The key code (braille/keycodes.h) of a Qt key; 0 for a key the machine does not know.
int virtualKey(int qtKey);
inline int virtualKey(const QKeyEvent& event)
{
    return virtualKey(event.key());
}

// vktochar: the text the key gave under the current layout and modifiers, in Windows-1250;
// empty for a key that gives none and always for key code 191.
std::string vktochar(const QKeyEvent& event);

// Installed on the application, it keeps a KeyState in step with every key event of every
// window, before the window's own handlers run.
class KeyStateFeed : public QObject {
public:
    explicit KeyStateFeed(KeyState& keys, QObject* parent = nullptr) : QObject(parent), m_keys(keys) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyState& m_keys;
};

// Hands the key events of the widgets it watches to a handler; the handler's true consumes one.
class KeyEventFilter : public QObject {
public:
    explicit KeyEventFilter(std::function<bool(QKeyEvent*)> handler, QObject* parent = nullptr)
        : QObject(parent), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(QKeyEvent*)> m_handler;
};

} // namespace tavena

