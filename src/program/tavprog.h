#pragma once
// The stored program: the adventure that Start runs.

namespace tavena {

class TavCommands;
namespace basic {
struct Program;
}

// The stored listing, parsed when first asked for: its files merged by line number and
// converted to Windows-1250. Throws RuntimeError "Line N: ..." when the listing is wrong.
const basic::Program& storedprogram();

// Runs the stored program from its first statement to one of its endings.
// Throws RuntimeError (with the line) when the run fails.
void runprogram(TavCommands& machine);

} // namespace tavena
