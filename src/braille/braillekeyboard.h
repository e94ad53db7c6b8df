#pragma once
// The six-key chord keyboard: reading the chord held at a key event and translating it
// through the Braille table under the prefix in force. One instance serves the main window
// and the data-entry dialog, which share the prefix.

#include "braille/brailletable.h"

#include <string>

namespace tavena {

class KeyState;

class BrailleKeyboard {
public:
    // Sets dotpattern from the keys down now: the held dots in ascending order; " " for the
    // space bar alone; empty otherwise. No dot down also ends the prefix in force.
    void readchord(const KeyState& keys);
    // The character text of the pattern (possibly empty); a prefix chord sets activeprefix,
    // a Braille space ends it, and a capital ends after one character.
    std::string translatechord(const std::string& pattern);

    BrailleTable table;
    std::string dotpattern;
    std::string activeprefix;
};

} // namespace tavena
