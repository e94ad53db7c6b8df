#include "runtime/memory.h"

#include "runtime/functions.h"
#include "settings/safefile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavena {
namespace {

// Reads up to size bytes from offset on; false with errno set when the read fails.
bool readFrom(int fd, off_t offset, char* into, size_t size, size_t& got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, into + got, size - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    return true;
}

// The bytes of the image beyond the machine's 64 KiB: not the machine's, so a save keeps them.
std::string tailOf(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        throw FileError(FileError::Action::Write, path, errno);
    }
    struct stat st {};
    std::string tail;
    if (::fstat(fd, &st) == 0 && st.st_size > static_cast<off_t>(Memory::kSize)) {
        tail.resize(static_cast<size_t>(st.st_size) - Memory::kSize);
        size_t got = 0;
        if (!readFrom(fd, static_cast<off_t>(Memory::kSize), tail.data(), tail.size(), got)) {
            const int error = errno;
            ::close(fd);
            throw FileError(FileError::Action::Write, path, error);
        }
        tail.resize(got);
    }
    ::close(fd);
    return tail;
}

} // namespace

void Memory::loadram(const std::string& path)
{
    m_unreadable = false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT)
        return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    size_t got = 0;
    if (fd < 0 || !readFrom(fd, 0, reinterpret_cast<char*>(ram.data()), kSize, got)) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        m_unreadable = true;
        throw FileError(FileError::Action::Read, path, error);
    }
    ::close(fd);
}

void Memory::saveram(const std::string& path) const
{
    if (m_unreadable)
        return;
    std::string image(reinterpret_cast<const char*>(ram.data()), kSize);
    image += tailOf(path);
    replaceFile(path, image);
}

std::uint8_t Memory::peek(double address) const
{
    return ram[static_cast<size_t>(truncate(address)) & (kSize - 1)];
}

} // namespace tavena
