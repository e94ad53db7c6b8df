#pragma once
// The console player's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavena::console {

struct Options {
    std::string listing;                 // a listing file; empty for the stored program
    std::optional<int> hour;             // the hour TIME$ reports
    std::optional<std::uint64_t> seed;   // every reseed of the random numbers uses it
    bool soundsAsText = false;
    bool help = false;
};

// Throws std::invalid_argument with a message for the user when the line is wrong.
Options parseOptions(const std::vector<std::string>& args);

// What --help prints.
std::string usage(const std::string& program);

} // namespace tavena::console
