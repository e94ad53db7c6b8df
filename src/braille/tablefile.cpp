#include "braille/tablefile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavena {

std::vector<std::string> readTableLines(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        throw TableFileError("File not found");
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    if (!file || !(content << file.rdbuf()) || file.bad()) {
        if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0)
            return {};
        throw TableFileError("Cannot read the file " + path);
    }

    std::vector<std::string> lines;
    const std::string text = content.str();
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace tavena
