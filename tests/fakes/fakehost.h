#pragma once
// A host for tests: scripted entries and keys, a fixed clock, and a log of every wait.

#include "runtime/host.h"

#include <deque>
#include <string>
#include <vector>

namespace tavena::test {

struct OutOfEntries {};

class FakeHost : public Host {
public:
    // Each dataEntry() takes the next entry; nullopt stands for a dialog closed without OK.
    // With none left, dataEntry() throws OutOfEntries, which ends the run under test.
    std::deque<std::optional<std::string>> entries;
    // Keys delivered one per processEvents() or waitUntil() through onKey.
    std::deque<std::string> keys;
    std::function<void(const std::string&)> onKey;
    TimeOfDay time{12, 0, 0};

    std::vector<int> sleeps;       // every sleep(ms)
    std::vector<int> waits;        // the timeout of every waitUntil
    int processEventsCalls = 0;
    // When set, sleeps, waits and entries are also written here ("sleep 700", "wait 120",
    // "entry zober ceruzku", "entry closed"), in order with whatever else shares it.
    std::vector<std::string>* journal = nullptr;

    void processEvents() override
    {
        ++processEventsCalls;
        deliverKey();
    }
    void waitUntil(const std::function<bool()>& done, int timeoutMs) override
    {
        waits.push_back(timeoutMs);
        note("wait " + std::to_string(timeoutMs));
        deliverKey();
        (void)done;
    }
    void sleep(int ms) override
    {
        sleeps.push_back(ms);
        note("sleep " + std::to_string(ms));
    }
    TimeOfDay timeOfDay() override { return time; }
    std::optional<std::string> dataEntry() override
    {
        if (entries.empty())
            throw OutOfEntries();
        std::optional<std::string> entry = entries.front();
        entries.pop_front();
        note(entry ? "entry " + *entry : "entry closed");
        return entry;
    }

private:
    void note(const std::string& event)
    {
        if (journal)
            journal->push_back(event);
    }
    void deliverKey()
    {
        if (keys.empty() || !onKey)
            return;
        const std::string key = keys.front();
        keys.pop_front();
        onKey(key);
    }
};

} // namespace tavena::test
