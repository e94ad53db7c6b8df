#include "brailledisplay/virtualdisplay.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavena::test {
namespace {

// The driver quotes strings and escapes '"' and '\' with a backslash.
std::string unquoted(const std::string& quoted)
{
    std::string text;
    for (size_t i = 1; i < quoted.size() && quoted[i] != '"'; ++i) {
        if (quoted[i] == '\\' && i + 1 < quoted.size())
            ++i;
        text += quoted[i];
    }
    return text;
}

} // namespace

VirtualDisplay::~VirtualDisplay()
{
    hangUp();
    if (m_listener >= 0)
        ::close(m_listener);
}

bool VirtualDisplay::listen(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::strcpy(address.sun_path, path.c_str());
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return m_listener >= 0 && ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
           ::listen(m_listener, 1) == 0;
}

bool VirtualDisplay::accept(int timeoutMs)
{
    pollfd waiting{m_listener, POLLIN, 0};
    if (::poll(&waiting, 1, timeoutMs) != 1)
        return false;
    m_connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (m_connection < 0)
        return false;
    press("cells " + std::to_string(kCells));
    return true;
}

bool VirtualDisplay::pump()
{
    if (m_connection < 0)
        return false;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(m_connection, buffer, sizeof buffer, 0);
        if (got > 0) {
            m_pending.append(buffer, static_cast<size_t>(got));
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            break;
        hangUp();
        return false;
    }
    for (size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
        line(m_pending.substr(0, end));
        m_pending.erase(0, end + 1);
    }
    return true;
}

void VirtualDisplay::line(const std::string& line)
{
    const size_t space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (command == "Visual") {
        m_text = unquoted(argument);
        m_text.erase(m_text.find_last_not_of(' ') + 1);
    } else if (command == "Braille") {
        m_cells.clear();
        std::string cell;
        for (char c : unquoted(argument)) {
            if (c == '|') {
                m_cells.push_back(cell);
                cell.clear();
            } else if (c != ' ') {
                cell += c;
            }
        }
        m_cells.push_back(cell);
    }
}

void VirtualDisplay::press(const std::string& command)
{
    const std::string line = command + "\n";
    if (m_connection >= 0)
        (void)::send(m_connection, line.data(), line.size(), MSG_NOSIGNAL);
}

void VirtualDisplay::hangUp()
{
    if (m_connection >= 0)
        ::close(m_connection);
    m_connection = -1;
}

std::string VirtualDisplay::text() const
{
    return m_text;
}

} // namespace tavena::test
