#include "console/terminal.h"

#include <csignal>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tavena::console {
namespace {

struct termios g_saved; // the terminal as it was, for the signal handler
bool g_haveSaved = false;

void restoreAndDie(int signal)
{
    if (g_haveSaved)
        tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

Terminal::Terminal()
    : m_interactive(isatty(STDIN_FILENO) == 1)
{
    if (m_interactive && tcgetattr(STDIN_FILENO, &g_saved) == 0) {
        g_haveSaved = true;
        for (int sig : {SIGINT, SIGTERM, SIGQUIT, SIGHUP})
            std::signal(sig, restoreAndDie);
        // Keys pressed while the program runs go to it, unechoed; only INPUT reads lines.
        setRaw(true);
    }
}

Terminal::~Terminal()
{
    setRaw(false);
}

void Terminal::setRaw(bool raw)
{
    if (!g_haveSaved)
        return;
    m_raw = raw;
    struct termios mode = g_saved;
    if (raw) {
        mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        mode.c_cc[VMIN] = 0;
        mode.c_cc[VTIME] = 0;
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

bool Terminal::fill(int timeoutMs)
{
    if (m_ended)
        return false;
    struct pollfd in = {STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, timeoutMs) <= 0)
        return false;
    char chunk[4096];
    const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        // On a raw terminal a read of nothing means no key; elsewhere it is the end.
        if (!m_raw || n < 0)
            m_ended = true;
        return false;
    }
    m_buffer.append(chunk, static_cast<size_t>(n));
    return true;
}

std::optional<std::string> Terminal::readLine()
{
    setRaw(false);
    size_t end;
    while ((end = m_buffer.find('\n')) == std::string::npos) {
        if (!fill(-1) && m_ended)
            break;
    }
    if (end == std::string::npos) {
        if (m_buffer.empty())
            return std::nullopt;
        end = m_buffer.size();
    }
    setRaw(true);
    std::string line = m_buffer.substr(0, end);
    m_buffer.erase(0, std::min(end + 1, m_buffer.size()));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::string Terminal::readKey(int timeoutMs)
{
    if (m_buffer.empty())
        fill(timeoutMs);
    if (m_buffer.empty())
        return {};
    // A character typed as several bytes arrives whole.
    const size_t length = std::min(utf8Length(static_cast<unsigned char>(m_buffer[0])), m_buffer.size());
    std::string key = m_buffer.substr(0, length);
    m_buffer.erase(0, length);
    return key;
}

} // namespace tavena::console
