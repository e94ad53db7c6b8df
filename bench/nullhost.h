#pragma once
// A host that answers at once: no events, no waiting, entries never come.

#include "runtime/host.h"

namespace tavena::bench {

class NullHost : public Host {
public:
    void processEvents() override {}
    void waitUntil(const std::function<bool()>&, int) override {}
    void sleep(int) override {}
    TimeOfDay timeOfDay() override { return {12, 0, 0}; }
    std::optional<std::string> dataEntry() override { return std::nullopt; }
};

} // namespace tavena::bench
