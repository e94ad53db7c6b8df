#pragma once
// The speech history window: what the machine has said in this run, one utterance a line,
// newest last, read and copied with the keys of the screen review window. The same window
// shows the help text of the program's keys.

#include "dialogs/virtualscreenwindow.h"

#include <string>
#include <vector>

namespace tavena {

class SpeechHistory;

class HistoryWindow : public VirtualScreenWindow {
    Q_OBJECT
public:
    HistoryWindow(const int& languagebase, Speaker& speech, TavCommands& machine, const Memory& memory,
                  QWidget* parent = nullptr);

    // Each returns when the window has closed.
    void openhistory(const SpeechHistory& history);
    void openhelp(const std::vector<std::string>& lines);

private:
    void open(const std::vector<std::string>& lines, int caption, int closing, int allCopied, bool fromEnd);
};

} // namespace tavena
