#pragma once
// The Braille table: prefix chords and the characters of each section, from "czech.ebt".

#include <cstddef>
#include <string>
#include <vector>

namespace tavena {

struct brlpreftype {
    std::string prefix; // with its leading "#"
    std::string dots;   // digits in ascending order, e.g. "46"
};

struct brlchartype {
    std::string section; // empty for the section "characters", else e.g. "#cap"
    std::string text;    // delivered whole; may be empty
    std::string dots;
};

struct BrailleTable {
    static constexpr size_t maxPrefixes = 10;
    static constexpr size_t maxChars = 255;

    std::vector<brlpreftype> brailleprefixes;
    std::vector<brlchartype> braillechars;
};

// Reads the table file into table (emptied first). Lines beyond the capacities are ignored;
// the returned text, empty when none were, says so once. Throws TableFileError when the file
// cannot be read.
std::string loadbrailletable(const std::string& path, BrailleTable& table);

} // namespace tavena
