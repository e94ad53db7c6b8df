#pragma once
// Shows the machine's screen in the terminal as a scroll: each write appears as it is made.

#include "console/consoleoutput.h"

namespace tavena {
class Screen;
}

namespace tavena::console {

class ScreenEcho {
public:
    // Hooks itself to the screen's changes; the screen must outlive it.
    ScreenEcho(Screen& screen, ConsoleOutput& out);
    ~ScreenEcho();
    ScreenEcho(const ScreenEcho&) = delete;
    ScreenEcho& operator=(const ScreenEcho&) = delete;

private:
    void changed();

    Screen& m_screen;
    ConsoleOutput& m_out;
    int m_shownColumns = 0; // of the top line, already on the terminal
    bool m_clearing = false;
};

} // namespace tavena::console
