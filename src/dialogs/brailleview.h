#pragma once
// What one window shows on the Braille display and what the display's keys do in it.

#include "brailledisplay/brailledisplay.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <functional>

namespace tavena {

class BrailleView {
public:
    virtual ~BrailleView() = default;

    // The line shown on the display, and the caret's place in it (-1 when there is none).
    virtual QString brailleText() const = 0;
    virtual int brailleCaret() const { return -1; }
    // A key of the display. Route carries the place in the line, not the cell; PanLeft and
    // PanRight arrive only as LineUp and LineDown, when the line has no more to show that way.
    virtual void brailleKey(const DisplayKey& key) = 0;

    // Called by the view when its line or caret changed; set by whoever shows the view.
    std::function<void()> changed;

protected:
    void notifyChanged()
    {
        if (changed)
            changed();
    }
};

// A key pressed and released on the ordinary keyboard, for display keys that must do exactly
// what the keyboard's key does, speech and sounds included.
inline void sendKeyStroke(QWidget* target, Qt::Key key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace tavena
