#include "console/screenecho.h"

#include "locale/codepage.h"
#include "runtime/screen.h"

#include <algorithm>

namespace tavena::console {
namespace {

std::string trimmedEnd(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

ScreenEcho::ScreenEcho(Screen& screen, ConsoleOutput& out)
    : m_screen(screen)
    , m_out(out)
{
    m_screen.clear();
    m_screen.changed = [this] { changed(); };
}

ScreenEcho::~ScreenEcho()
{
    m_screen.changed = nullptr;
}

// The terminal already holds everything written before, so after showing what a write added
// the screen starts again empty with the cursor at the same column of its top line. Each write
// then begins on line 0, and no write short of 23 full lines can scroll text away unseen.
void ScreenEcho::changed()
{
    if (m_clearing)
        return;
    const int row = m_screen.cursor().getrow();
    const int col = m_screen.cursor().getcol();
    for (int r = 0; r <= row; ++r) {
        const std::string& line = m_screen.line(r);
        const size_t from = r == 0 ? static_cast<size_t>(m_shownColumns) : 0;
        if (r < row) {
            m_out.write(cp1250ToUtf8(trimmedEnd(from < line.size() ? line.substr(from) : std::string())) + "\n");
        } else {
            const size_t to = std::min(static_cast<size_t>(col), line.size());
            if (to > from)
                m_out.write(cp1250ToUtf8(line.substr(from, to - from)));
        }
    }
    m_clearing = true;
    m_screen.clear();
    m_clearing = false;
    m_screen.cursor().setcol(static_cast<std::uint8_t>(col));
    m_shownColumns = col;
}

} // namespace tavena::console
