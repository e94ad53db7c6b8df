#pragma once
// What the machine needs of the program around it: event handling, time, and the
// data-entry dialog. The window supplies one, the console player another, tests a fake.

#include <functional>
#include <optional>
#include <string>

namespace tavena {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Host {
public:
    virtual ~Host() = default;

    // Handles the events that are waiting, once; never waits for more.
    virtual void processEvents() = 0;
    // Handles events, blocking between them, until done() holds or timeoutMs has passed
    // (a negative timeout never passes). Never spins.
    virtual void waitUntil(const std::function<bool()>& done, int timeoutMs) = 0;
    // Lets ms pass without handling the user's input: keys and clicks made meanwhile are
    // handled at the next processEvents or waitUntil, as if the thread had slept. A host with
    // windows keeps them repainting and answering meanwhile.
    virtual void sleep(int ms) = 0;
    virtual TimeOfDay timeOfDay() = 0;
    // Empties the data-entry field, shows the dialog modally and returns the entry
    // (Windows-1250) when the user accepted it; nullopt when it was closed otherwise.
    virtual std::optional<std::string> dataEntry() = 0;
};

} // namespace tavena
