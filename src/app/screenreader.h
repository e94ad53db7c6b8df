#pragma once
// Whether a screen reader such as Orca is speaking on this desktop, as the accessibility bus
// reports it. The answer comes later through the event loop, so start-up never waits for it.

#include <QObject>
#include <functional>
#include <memory>

namespace tavena {

class ScreenReaderProbe {
public:
    virtual ~ScreenReaderProbe() = default;
    // Calls answer once, on the user-interface thread, with whether the desktop reports a screen
    // reader on; a bus that does not answer counts as none.
    virtual void ask(std::function<void(bool on)> answer) = 0;
};

// A desktop without an accessibility bus: no screen reader.
class NoScreenReader : public ScreenReaderProbe {
public:
    void ask(std::function<void(bool on)> answer) override { answer(false); }
};

// Reads org.a11y.Status.ScreenReaderEnabled from the org.a11y.Bus service of the session bus.
class AtSpiScreenReader : public QObject, public ScreenReaderProbe {
public:
    void ask(std::function<void(bool on)> answer) override;
};

// The accessibility bus probe when the session has a bus to ask, else the null one.
std::unique_ptr<ScreenReaderProbe> screenReaderProbe();

} // namespace tavena
