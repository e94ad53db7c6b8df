#pragma once
// The two kinds of value and the variables that hold them, each in its own slot.

#include <cstdint>
#include <string>
#include <vector>

namespace tavena {
class TavCommands;
class Memory;
}

namespace tavena::basic {

enum class Type : std::uint8_t { Number, String };

struct Variables {
    std::vector<double> numbers;
    std::vector<std::string> strings;

    // Every number back to 0 and every string to "", keeping the slots.
    void clear()
    {
        for (double& n : numbers)
            n = 0;
        for (std::string& s : strings)
            s.clear();
    }
};

// What an expression sees while it runs.
struct RunContext {
    Variables vars;
    // One buffer per expression node that makes a new string, so evaluation reuses memory.
    std::vector<std::string> scratch;
    TavCommands& machine;
    const Memory* memory;
};

} // namespace tavena::basic
