#pragma once
// One QApplication for a GoogleTest binary of window tests, and key events as a user makes them.

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace tavena::test {

inline QApplication& qtApp()
{
    static int argc = 1;
    static char name[] = "tavena-tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's input devices must not be torn down by the exit handlers.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A press or release with the text the key gives, optionally auto-repeated.
inline void sendKey(QWidget* target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                    const QString& text = {}, bool autoRepeat = false)
{
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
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
