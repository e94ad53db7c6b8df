#pragma once
// A parsed listing: its statements in running order with every jump already resolved to a
// statement index, the slots of its variables, and the return codes its GOSUBs push.

#include "basic/expr.h"
#include "basic/values.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavena::basic {

enum class Op : std::uint8_t {
    LetNumber, LetString, Print, Input, Goto, JumpUnless, Gosub, OnGoto, OnGosub, Return,
    For, Next, End, Clear, Randomize, Sound, Beep, Click, Pause, Pitch,
};

struct PrintItem {
    NumPtr number; // one of number and text is set
    StrPtr text;
    std::uint8_t mode = 0; // 0 new line, 1 stay, 2 next print zone
};

struct InputTarget {
    Type type;
    int slot;
};

struct Statement {
    Op op;
    int line;                  // its line number, for messages
    int slot = -1;             // variable assigned, counted by FOR, or named by NEXT
    std::uint32_t target = 0;  // GOTO, GOSUB, IF's false branch, FOR's exit past its NEXT
    std::int32_t code = 0;     // the return code a GOSUB or ON ... GOSUB pushes
    std::uint8_t mode = 0;     // INPUT's mode for its first variable
    NumPtr number;             // LET, IF, ON, FOR's start, CLICK, PAUSE, PITCH
    NumPtr limit, step;        // FOR (step may be absent)
    StrPtr text;               // LET of a string
    std::vector<NumPtr> arguments;     // SOUND
    std::vector<PrintItem> items;      // PRINT
    std::vector<InputTarget> inputs;   // INPUT
    std::vector<std::uint32_t> targets; // ON
    std::vector<int> targetLines;      // the line numbers of target(s), before they are resolved
    std::uint32_t textFrom = 0, textTo = 0; // the statement's text in its line's, for messages
};

// A place that pushes a return code: the GOSUB's line and its ordinal among the GOSUB
// statements of that line (an ON ... GOSUB counts once).
struct GosubSite {
    std::int32_t code;
    int line;
    int ordinal;
};

struct Program {
    std::vector<Statement> statements; // the last one is an END
    std::vector<std::string> numberNames; // by slot, lower case
    std::vector<std::string> stringNames; // by slot, lower case, with "$"
    int scratchCount = 0;
    // Where RETURN goes on for each code that names a point.
    std::unordered_map<std::int32_t, std::uint32_t> returnPoints;
    std::vector<GosubSite> gosubSites; // in running order
    std::unordered_map<int, std::string> lineTexts; // each line's text after its number

    // The text of a line after its number, without the blanks around it.
    std::string lineText(int line) const;
    // The text of the statement at this index, as the listing writes it.
    std::string statementText(std::uint32_t index) const;

    // The slot of a variable by its name (any case; "$" for a string).
    std::optional<int> slotOf(std::string_view name) const;
    // Every code the program can push.
    std::set<std::int32_t> codes() const;
};

} // namespace tavena::basic
