#include "audio/mixperiod.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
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

} // namespace

MixPeriodRequest::MixPeriodRequest()
{
    if (const char* own = std::getenv("ALSOFT_CONF"); own && *own) {
        m_hadOwn = true;
        m_own = own;
    }
    std::string layer = m_hadOwn ? fileText(m_own) + "\n" : std::string();
    static const std::regex setsPeriod(R"((^|\n)[ \t]*period_size[ \t]*=)");
    if (std::regex_search(layer, setsPeriod))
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
