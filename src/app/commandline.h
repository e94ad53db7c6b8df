#pragma once
// The window program's own command-line options, answered before any window or display is
// needed; every other argument is left to Qt.

#include <optional>
#include <string>
#include <vector>

namespace tavena {

// --help or --version among args (the program name excluded): the text to print before ending
// successfully; nothing when the program should start.
std::optional<std::string> answerCommandLine(const std::string& program, const std::vector<std::string>& args);

} // namespace tavena
