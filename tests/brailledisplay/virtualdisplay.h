#pragma once
// The far end of BRLTTY's virtual Braille driver ("vr"): a display of 40 cells that records
// what BRLTTY writes on it and presses keys by sending the driver its command lines.

#include <string>
#include <vector>

namespace tavena::test {

class VirtualDisplay {
public:
    static constexpr int kCells = 40;

    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Listens on a Unix socket for the driver, which connects as a client.
    bool listen(const std::string& path);
    // Waits up to timeoutMs for the driver; then tells it the display's size.
    bool accept(int timeoutMs);
    // Reads what the driver has sent so far, without waiting; false once it has hung up.
    bool pump();
    // One command line, e.g. "ROUTE 3", "LNUP", "PASSDOTS 0x19" or "KEY_ENTER".
    void press(const std::string& command);
    void hangUp();

    // The text on the cells as BRLTTY last wrote it, blanks at the end removed.
    std::string text() const;
    // The dots of each cell as digits ("178"), "" for a blank cell.
    const std::vector<std::string>& cells() const { return m_cells; }
    bool connected() const { return m_connection >= 0; }

private:
    void line(const std::string& line);

    int m_listener = -1;
    int m_connection = -1;
    std::string m_pending;
    std::string m_text;
    std::vector<std::string> m_cells;
};

} // namespace tavena::test
