#pragma once
// The key help: every key a player needs beside the game's own list of commands, one key a
// line, under the window it works in: the main window, the data-entry dialog, the review
// windows, then the speech keys that work in all of them.

#include <string>
#include <vector>

class QAction;

namespace tavena {

// Windows-1250 lines in the language of languagebase. menuCommands: the main window's menu
// items; each one with a key is named by its key and its caption.
std::vector<std::string> keyHelp(int languagebase, const std::vector<const QAction*>& menuCommands);

} // namespace tavena
