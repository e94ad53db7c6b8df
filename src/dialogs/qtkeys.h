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

// The key as the machine's keyboard state knows it. A Braille keyboard is positional: the six dot
// keys are the keys at the places of F, D, S, J, K and L (the native scan code), whatever the
// layout writes on them, and a dot letter that the layout puts elsewhere is no dot key. Without a
// scan code (synthetic events) the letters decide.
int machineKey(const QKeyEvent& event);

// vktochar: the text the key gave under the current layout and modifiers, in Windows-1250;
// empty for a key that gives none and always for the key at the place of key code 191 (the
// US layout's slash key), whichever characters the layout puts there.
std::string vktochar(const QKeyEvent& event);

// The character a key press gives as typed input, in Windows-1250: empty for keys that give
// none and for Delete's control character 127, which is no character key.
std::string keyPressText(const QKeyEvent& event);

// Control characters (below 32, and 127) are never printable input.
bool printable(const std::string& text);

// Installed on the application, it keeps a KeyState in step with every key event of every
// window, before the window's own handlers run. A press of a key that is already down is that
// key's repeat whatever the platform flagged: it reaches the windows marked as auto-repeated,
// so no handler takes it for a new key or a new chord.
class KeyStateFeed : public QObject {
public:
    explicit KeyStateFeed(KeyState& keys, QObject* parent = nullptr) : QObject(parent), m_keys(keys) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressed(QObject* watched, QKeyEvent* key);

    KeyState& m_keys;
    // The press being delivered: the window and then its widget see the same event.
    const QEvent* m_delivering = nullptr;
    quint64 m_deliveringTime = 0;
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

