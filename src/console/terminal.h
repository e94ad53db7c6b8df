#pragma once
// Standard input as the console player reads it: whole lines for INPUT, single keys without
// waiting for INKEY$ and during sounds. A terminal is raw (no Enter, no echo) except while
// INPUT reads a line; the end of the program, or a signal that ends it, puts it back.

#include <optional>
#include <string>

namespace tavena::console {

class Terminal {
public:
    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool interactive() const { return m_interactive; }
    // The next line without its line end (UTF-8 as typed); nullopt at the end of input.
    std::optional<std::string> readLine();
    // One character (UTF-8) pressed within timeoutMs (0: only one already there); "" if none.
    std::string readKey(int timeoutMs);
    bool ended() const { return m_ended && m_buffer.empty(); }

private:
    // Waits up to timeoutMs for more input and appends it; false when none came.
    bool fill(int timeoutMs);
    void setRaw(bool raw);

    bool m_interactive;
    bool m_raw = false;
    bool m_ended = false;
    std::string m_buffer; // read but not handed out yet
};

} // namespace tavena::console
