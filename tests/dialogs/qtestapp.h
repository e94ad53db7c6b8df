#pragma once
// The window tests' QApplication, and key events as a user makes them.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace tavena::test {

// The application that the test entry (tests/qtmain.cpp) made.
inline QApplication& qtApp()
{
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

// A press or release with the text the key gives, optionally auto-repeated.
inline void sendKey(QWidget* target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                    const QString& text = {}, bool autoRepeat = false)
{
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

// A key event as a desktop delivers it: the key's place (native scan code; X11 numbering on
// Linux) and the event's time, by which a press of a key already down is told from a new one.
inline void sendPlacedKey(QWidget* target, QEvent::Type type, Qt::Key key, const QString& text, quint32 scanCode,
                          quint64 timestamp)
{
    QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, text);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(target, &event);
}

inline QString letterText(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar('a' + (key - Qt::Key_A)));
    if (key == Qt::Key_Space)
        return " ";
    return {};
}

inline void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    sendKey(target, QEvent::KeyPress, key, modifiers, letterText(key));
}

inline void release(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    sendKey(target, QEvent::KeyRelease, key, modifiers, letterText(key));
}

} // namespace tavena::test
