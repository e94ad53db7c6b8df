#include "runtime/memory.h"

#include "runtime/functions.h"

#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tavena {
namespace {

std::runtime_error fileError(const std::string& what, const std::string& path)
{
    return std::runtime_error(what + " " + path);
}

} // namespace

void Memory::loadram(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        throw fileError("Cannot read", path);
    const size_t n = std::fread(ram.data(), 1, kSize, f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        throw fileError("Cannot read", path);
    (void)n;
}

void Memory::saveram(const std::string& path) const
{
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        throw fileError("Cannot write", path);
    size_t written = 0;
    while (written < kSize) {
        const ssize_t n = ::write(fd, ram.data() + written, kSize - written);
        if (n <= 0)
            break;
        written += static_cast<size_t>(n);
    }
    const bool ok = written == kSize && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        throw fileError("Cannot write", path);
    }
}

std::uint8_t Memory::peek(double address) const
{
    return ram[static_cast<size_t>(truncate(address)) & (kSize - 1)];
}

} // namespace tavena
