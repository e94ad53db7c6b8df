#pragma once
// The console player's command line.

#include "basic/dialect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavena::console {

struct Options {
    std::string listing;                 // a listing file; empty for the stored program
    std::optional<basic::Dialect> dialect; // the listing's dialect; found from its text when unset
    std::optional<int> hour;             // the hour TIME$ reports
    std::optional<std::uint64_t> randomSeed;   // every reseed of the random numbers uses it
    bool soundsAsText = false;
    bool instant = false;                // pauses and sound durations take no time
    bool speech = false;                 // printed items spoken by eSpeak NG
    std::string voice;                   // the voice's name (UTF-8); empty for the default one
    bool sounds = false;                 // sounds played through OpenAL
    std::string bank;                    // the sound bank --sounds plays from; empty: sounds.dat
    // --lang: the language of messages and the decimal separator of printed numbers
    // (1000 Czech, 2000 English, 3000 Slovak); none: English messages, the user's locale's
    // separator, as in the window.
    std::optional<int> languagebase;
    bool help = false;
    bool version = false;
};

// Throws std::invalid_argument with a message for the user when the line is wrong.
Options parseOptions(const std::vector<std::string>& args);

// What --help prints.
std::string usage(const std::string& program);

} // namespace tavena::console
