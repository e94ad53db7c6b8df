#pragma once
// File readers take a path: each input is written to one scratch file of this process first.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace tavena::fuzz {

inline const std::string& scratchFolder()
{
    static const std::string folder = [] {
        const std::filesystem::path shm("/dev/shm");
        const std::filesystem::path base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        const std::filesystem::path dir = base / ("tavena-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    return folder;
}

// The bytes as the whole content of the file name in the scratch folder; returns its path.
inline std::string scratchFile(const std::string& name, const std::uint8_t* data, size_t size)
{
    const std::string path = scratchFolder() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path;
}

} // namespace tavena::fuzz
