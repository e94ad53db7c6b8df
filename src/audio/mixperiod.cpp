#include "audio/mixperiod.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace tavena {
namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether a configuration text sets the period itself: a line "period_size =" (a std::regex
// for this cost a noticeable part of the start-up).
bool setsPeriod(const std::string& text)
{
    static constexpr std::string_view kKey = "period_size";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t key = line.find_first_not_of(" \t");
        if (key == std::string::npos || line.compare(key, kKey.size(), kKey) != 0)
            continue;
        if (const size_t after = line.find_first_not_of(" \t", key + kKey.size());
            after != std::string::npos && line[after] == '=')
            return true;
    }
    return false;
}

} // namespace

MixPeriodRequest::MixPeriodRequest()
{
    if (const char* own = std::getenv("ALSOFT_CONF"); own && *own) {
        m_hadOwn = true;
        m_own = own;
    }
    std::string layer = m_hadOwn ? fileText(m_own) + "\n" : std::string();
    if (setsPeriod(layer))
        return;
    // A section header of its own: the keys must land in [general] whatever the file ended with.
    layer += "[general]\nperiod_size = " + std::to_string(kMixPeriodFrames) + "\nperiods = 3\n";
    // An anonymous file in memory: nothing is written to disk.
    m_fd = memfd_create("tavena-alsoft.conf", MFD_CLOEXEC);
    if (m_fd < 0)
        return;
    if (write(m_fd, layer.data(), layer.size()) != static_cast<ssize_t>(layer.size())) {
        close(m_fd);
        m_fd = -1;
        return;
    }
    setenv("ALSOFT_CONF", ("/proc/self/fd/" + std::to_string(m_fd)).c_str(), 1);
}

MixPeriodRequest::~MixPeriodRequest()
{
    if (m_fd < 0)
        return;
    if (m_hadOwn)
        setenv("ALSOFT_CONF", m_own.c_str(), 1);
    else
        unsetenv("ALSOFT_CONF");
    close(m_fd);
}

} // namespace tavena
