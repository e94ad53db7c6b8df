#pragma once
// The stored program: the adventure that Start runs.

namespace tavena {

class TavCommands;

// Runs the stored program from its first statement to one of its endings.
// Throws RuntimeError (with the line) when the run fails.
void runprogram(TavCommands& machine);

} // namespace tavena
