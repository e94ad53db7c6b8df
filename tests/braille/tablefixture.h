#pragma once
// Table files written into a fresh temporary folder for one test.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tavena::test {

class TableFolder {
public:
    TableFolder()
        : m_dir(std::filesystem::temp_directory_path() /
                ("tavena-tables-" + std::to_string(::getpid()) + "-" + std::to_string(next())))
    {
        std::filesystem::create_directories(m_dir);
    }
    ~TableFolder() { std::filesystem::remove_all(m_dir); }

    // Writes the bytes as they are (Windows-1250, any line ends) and returns the path.
    std::string write(const std::string& name, const std::string& content) const
    {
        const std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }

private:
    static int next()
    {
        static int count = 0;
        return ++count;
    }
    std::filesystem::path m_dir;
};

} // namespace tavena::test
