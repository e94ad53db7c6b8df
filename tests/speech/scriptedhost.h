#pragma once
// A host whose waits run scripted events one by one until the wait is over. A wait that runs
// out of events is recorded as stuck: in the program it would still be waiting.

#include "runtime/host.h"

#include <deque>
#include <functional>

namespace tavena::test {

class ScriptedHost : public Host {
public:
    std::deque<std::function<void()>> events;
    int waits = 0;
    bool stuck = false;

    void processEvents() override {}
    void waitUntil(const std::function<bool()>& done, int) override
    {
        ++waits;
        while (!done()) {
            if (events.empty()) {
                stuck = true;
                return;
            }
            const auto event = events.front();
            events.pop_front();
            event();
        }
    }
    void sleep(int) override {}
    TimeOfDay timeOfDay() override { return {}; }
    std::optional<std::string> dataEntry() override { return std::nullopt; }
};

} // namespace tavena::test
