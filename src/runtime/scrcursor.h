#pragma once
// Where the next text goes on the 24-line screen.

#include <cstdint>

namespace tavena {

class tscrcursor {
public:
    void setcol(std::uint8_t col) { m_col = col; }
    void setrow(std::uint8_t row) { m_row = row; }
    std::uint8_t getcol() const { return m_col; }
    std::uint8_t getrow() const { return m_row; }

private:
    std::uint8_t m_col = 0; // 0..80; 80 is just past the end of the line
    std::uint8_t m_row = 0; // 0..23
};

} // namespace tavena
