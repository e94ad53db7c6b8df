#pragma once
// Standard output shared by the screen's echo and the sound lines.

#include <cstdio>
#include <string_view>

namespace tavena::console {

class ConsoleOutput {
public:
    // Text of a screen line, continuing where the last left off.
    void write(std::string_view utf8)
    {
        if (utf8.empty())
            return;
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        m_atLineStart = utf8.back() == '\n';
        std::fflush(stdout);
    }
    // A line of its own, such as a sound, after a line already begun if there is one.
    void line(std::string_view utf8)
    {
        if (!m_atLineStart)
            write("\n");
        write(utf8);
        write("\n");
    }

    // Ends a line that was begun.
    void finish()
    {
        if (!m_atLineStart)
            write("\n");
    }

private:
    bool m_atLineStart = true;
};

} // namespace tavena::console
