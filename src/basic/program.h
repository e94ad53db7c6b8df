#pragma once
// A parsed listing: its statements in running order with every jump already resolved to a
// statement index, the slots of its variables, and the return codes its GOSUBs push.

#include "basic/dialect.h"
#include "basic/expr.h"
#include "basic/values.h"

#include <cstdint>
#include <memory>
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
    // the classic dialect's own
    ClassicPrint, PrintUsing, ClassicInput, LineInput, LetNumberElement, LetStringElement, Dim, Read,
    Restore, While, Wend, Stop, Cls, MidAssign, Swap, Erase,
};

enum class PrintKind : std::uint8_t { Value, Tab, Spc, Nothing };

// How a classic INPUT asks: flags in Statement::mode.
struct InputShape {
    static constexpr std::uint8_t kQuestionMark = 1; // "? " after the prompt
    static constexpr std::uint8_t kStayOnLine = 2;   // INPUT; : the cursor stays after the entry
};

struct PrintItem {
    NumPtr number; // one of number and text is set (the column or count of TAB and SPC)
    StrPtr text;
    std::uint8_t mode = 0; // 0 new line (classic: no separator), 1 stay, 2 next print zone
    PrintKind kind = PrintKind::Value;
};

// A variable that INPUT or READ fills: a plain one, or an element of an array (indices set).
struct InputTarget {
    Type type;
    int slot;
    std::vector<NumPtr> indices;
    bool whole = false; // an integer variable (name%): what it is given is rounded
};

// One array of a DIM statement.
struct DimItem {
    Type type;
    int slot;
    std::vector<NumPtr> bounds;
};

// One item of a DATA statement as written; a quoted item is always a string.
struct DataItem {
    std::string text;
    bool quoted;
    int line;
};

// A function of DEF FN. Its parameters are variables whose values are kept aside while the
// body runs with the arguments in them.
struct UserFunction {
    std::string name; // lower case, "fn" and "$" included
    std::vector<InputTarget> params;
    NumPtr number; // one of the two is set once its DEF is parsed
    StrPtr text;
    int definedAt = 0; // the DEF's line; 0 while only called
};

struct Statement {
    Op op;
    int line;                  // its line number, for messages
    int slot = -1;             // variable assigned, counted by FOR, or named by NEXT
    std::uint32_t target = 0;  // GOTO, GOSUB, IF's false branch, FOR's exit past its NEXT
    std::int32_t code = 0;     // the return code a GOSUB or ON ... GOSUB pushes; RESTORE's item
    std::uint8_t mode = 0;     // INPUT's mode for its first variable; classic INPUT's InputShape
    NumPtr number;             // LET, IF, ON, FOR's start, CLICK, PAUSE, PITCH
    NumPtr limit, step;        // FOR (step may be absent)
    StrPtr text;               // LET of a string, classic INPUT's prompt, PRINT USING's format
    std::vector<NumPtr> arguments;     // SOUND, an element's indices
    std::vector<PrintItem> items;      // PRINT
    std::vector<InputTarget> inputs;   // INPUT, LINE INPUT, READ
    std::vector<DimItem> dims;         // DIM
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
    Dialect dialect = Dialect::Tavena;
    std::vector<Statement> statements; // the last one is an END
    std::vector<std::string> numberNames; // by slot, lower case
    std::vector<std::string> stringNames; // by slot, lower case, with "$"
    int scratchCount = 0;
    // Where RETURN goes on for each code that names a point.
    std::unordered_map<std::int32_t, std::uint32_t> returnPoints;
    std::vector<GosubSite> gosubSites; // in running order
    std::vector<std::string> numberArrayNames; // by slot, lower case
    std::vector<std::string> stringArrayNames;
    std::vector<DataItem> data; // every DATA item, in running order
    std::vector<std::unique_ptr<UserFunction>> functions; // stay in place when the program moves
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
