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

// An array of the classic dialect: no cells until DIM or the first use gives it its bounds.
template <class T>
struct Array {
    std::vector<int> upper; // the highest subscript of each dimension
    std::vector<T> cells;   // the first subscript varies slowest
};

struct Variables {
    std::vector<double> numbers;
    std::vector<std::string> strings;
    std::vector<Array<double>> numberArrays;
    std::vector<Array<std::string>> stringArrays;

    // Every number back to 0, every string to "" and every array undimensioned, keeping the slots.
    void clear()
    {
        for (double& n : numbers)
            n = 0;
        for (std::string& s : strings)
            s.clear();
        for (auto& a : numberArrays)
            a = {};
        for (auto& a : stringArrays)
            a = {};
    }
};

// What an expression sees while it runs.
struct RunContext {
    Variables vars;
    // One buffer per expression node that makes a new string, so evaluation reuses memory.
    std::vector<std::string> scratch;
    TavCommands& machine;
    const Memory* memory;
    int functionDepth = 0;   // user functions being evaluated, one inside the other
    double lastRandom = 0;   // the classic RND(0)
};

} // namespace tavena::basic
