#pragma once
// The machine's text screen: 24 lines of 80 columns with the cursor. A line no write has
// touched is empty; a line written on is always exactly 80 characters, blanks included.

#include "runtime/scrcursor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tavena {

class Screen {
public:
    static constexpr int kColumns = 80;
    static constexpr int kRows = 24;
    static constexpr int kZoneWidth = 8;
    static constexpr int kLastZoneStart = 73; // a zone move from here on starts a new line

    using Lines = std::array<std::string, kRows>;

    const Lines& lines() const { return m_lines; }
    const std::string& line(int row) const { return m_lines.at(static_cast<size_t>(row)); }
    tscrcursor& cursor() { return screencursor; }
    const tscrcursor& cursor() const { return screencursor; }

    // How the text being written ends: 0 new line, 1 stay after it, 2 next print zone;
    // any other value behaves as 1.
    std::uint8_t sepmode = 0;

    // Places text at the cursor, wrapping at 80 columns and scrolling past line 23.
    void screenwrite(const std::string& text);

    // Empties every line and puts the cursor home.
    void clear();

    // Called after every change of the lines, for whoever shows them.
    std::function<void()> changed;

private:
    void placeOnLine(int row, int col, const std::string& piece);
    void newLine(int& col, int& row);

    Lines m_lines;
    tscrcursor screencursor;
};

} // namespace tavena
