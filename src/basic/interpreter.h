#pragma once
// Runs a parsed program on the machine.

#include "basic/program.h"
#include "basic/values.h"
#include "runtime/returnstack.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavena {
class Memory;
class TavCommands;
}

namespace tavena::basic {

class Interpreter {
public:
    // Deeper GOSUB nesting than this is a runaway recursion in the listing.
    static constexpr size_t kDeepestGosub = 100000;

    // memory: what PEEK reads; without one PEEK gives 0.
    Interpreter(const Program& program, TavCommands& machine, const Memory* memory = nullptr);

    // One run from the first line, with every variable cleared and the return stack empty.
    // Returns true at END, past the last line, or at a RETURN whose code names no point;
    // false when the statement budget stopped it. Throws RuntimeError "Line N: message" when
    // a statement fails; exceptions of the host and of onBudget pass.
    bool run();

    // Statement budget: when onBudget is set, it is called after every budgetStatements
    // statements (before the next one runs), so a caller can bound a runaway listing, keep
    // its event loop turning during a long computation, or interrupt the run. Returning false
    // stops the run there and run() returns false; returning true goes on.
    std::function<bool()> onBudget;
    std::uint32_t budgetStatements = 10000;
    // Calls onBudget before the next statement, whatever is left of the slice: a stop key
    // pressed while a statement waits takes effect before the following one runs.
    void budgetAtNextStatement() { m_budgetLeft = 0; }

    // Where the run is, or where it stopped: the line number and the statement's text.
    int currentLine() const;
    std::string currentStatement() const;

    // A variable's value by name (any case, "$" for a string); nullopt when the listing has
    // no such variable. Valid during and after a run.
    std::optional<double> number(std::string_view name) const;
    std::optional<std::string> string(std::string_view name) const;

    ReturnStack& returnStack() { return m_stack; }
    // Told every return code that is pushed, before the jump.
    std::function<void(std::int32_t)> onPush;

private:
    struct Loop {
        double limit = 0;
        double step = 1;
        std::uint32_t body = 0;
    };

    bool execute();
    void push(std::int32_t code);
    // the classic dialect's statements (classicrun.cpp); false when the run ends
    bool executeClassic(const Statement& s);
    void classicPrint(const Statement& s);
    void printUsing(const Statement& s);
    void classicInput(const Statement& s);
    void lineInput(const Statement& s);
    std::string ask(const Statement& s);
    void read(const Statement& s);
    void dim(const Statement& s);
    void midAssign(const Statement& s);
    void swap(const Statement& s);
    void erase(const Statement& s);
    double& numberTarget(const InputTarget& target);
    std::string& stringTarget(const InputTarget& target);
    void assign(std::string& variable, const std::string& value);
    void input(const Statement& s);
    void startLoop(const Statement& s);
    void nextLoop(const Statement& s);

    const Program& m_program;
    RunContext m_ctx;
    ReturnStack m_stack;
    std::uint32_t m_pc = 0;
    std::uint32_t m_budgetLeft = 0;
    std::vector<Loop> m_loops;       // by variable slot
    std::vector<int> m_activeLoops;  // variable slots, innermost last
    std::vector<double> m_notes;
    std::string m_field;
    size_t m_nextData = 0; // the DATA item READ takes next
};

} // namespace tavena::basic
