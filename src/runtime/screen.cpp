#include "runtime/screen.h"

namespace tavena {

void Screen::placeOnLine(int row, int col, const std::string& piece)
{
    std::string& line = m_lines[static_cast<size_t>(row)];
    if (line.size() < kColumns)
        line.resize(kColumns, ' ');
    line.replace(static_cast<size_t>(col), piece.size(), piece);
    line.resize(kColumns);
}

void Screen::newLine(int& col, int& row)
{
    col = 0;
    if (++row == kRows) {
        for (int r = 1; r < kRows; ++r)
            m_lines[static_cast<size_t>(r - 1)] = std::move(m_lines[static_cast<size_t>(r)]);
        m_lines[kRows - 1].clear();
        row = kRows - 1;
    }
}

void Screen::screenwrite(const std::string& text)
{
    int col = screencursor.getcol();
    int row = screencursor.getrow();
    std::string rest = text;
    while (static_cast<int>(rest.size()) + col > kColumns) {
        const size_t room = static_cast<size_t>(kColumns - col);
        placeOnLine(row, col, rest.substr(0, room));
        rest.erase(0, room);
        newLine(col, row);
    }
    placeOnLine(row, col, rest);
    col += static_cast<int>(rest.size());

    switch (sepmode) {
    case 0:
        newLine(col, row);
        break;
    case 2:
        if (col >= kLastZoneStart) {
            newLine(col, row);
        } else if (const int r = col % kZoneWidth; r == 1) {
            col += 1; // a text ending one past a zone start moves one column, not seven
        } else if (r > 1) {
            col += kZoneWidth - r;
        }
        break;
    default:
        break;
    }
    screencursor.setcol(static_cast<std::uint8_t>(col));
    screencursor.setrow(static_cast<std::uint8_t>(row));
    if (changed)
        changed();
}

void Screen::clear()
{
    for (std::string& line : m_lines)
        line.clear();
    screencursor.setcol(0);
    screencursor.setrow(0);
    if (changed)
        changed();
}

} // namespace tavena
