#pragma once
// PC-BASIC, a GW-BASIC emulator, as a reference for the classic dialect: what it prints for a
// listing and its entries. Tests skip their comparison when it is not installed.

#include "tempdir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tavena::test {

inline bool pcBasicInstalled()
{
    return std::system("command -v pcbasic >/dev/null 2>&1") == 0;
}

// Its output up to its "Ok", blanks at line ends and bells dropped; listing and entries one a line.
inline std::string pcBasicOutput(const std::string& listing, const std::vector<std::string>& entries)
{
    TempDir dir;
    {
        std::ofstream bas(dir.file("p.bas"), std::ios::binary), in(dir.file("in"), std::ios::binary);
        std::istringstream lines(listing);
        for (std::string line; std::getline(lines, line);)
            bas << line << "\r\n";
        for (const std::string& entry : entries)
            in << entry << "\r\n";
    }
    const std::string command =
        "HOME=" + dir.file("") + " timeout 60 pcbasic p.bas --interface=none <in >out 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        return "(PC-BASIC failed)";
    std::ifstream result(dir.file("out"), std::ios::binary);
    std::string out;
    for (std::string line; std::getline(result, line);) {
        std::erase(line, '\r');
        std::erase(line, '\a'); // the bell is heard, not shown
        if (line.starts_with("Ok"))
            break;
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

} // namespace tavena::test
