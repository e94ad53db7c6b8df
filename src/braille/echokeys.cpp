#include "braille/echokeys.h"

#include "braille/tablefile.h"
#include "locale/integertext.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace tavena {

std::string EchoKeys::name(unsigned char character) const
{
    for (size_t i = 0; i < count; ++i)
        if (echokeys[i].key == character)
            return echokeys[i].name;
    return {};
}

std::function<std::string(unsigned char)> EchoKeys::lookup() const
{
    return [this](unsigned char character) { return name(character); };
}

std::string loadechokeys(const std::string& path, EchoKeys& table)
{
    const std::vector<std::string> lines = readTableLines(path);
    size_t firstIgnored = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty())
            continue;
        const size_t eq = line.find('=');
        const std::string left = eq == std::string::npos ? line : line.substr(0, eq);
        const std::string right = eq == std::string::npos ? line : line.substr(eq + 1);
        // Blanks may lead the code, as in the toolkit's reading of integers.
        std::string_view digits = left;
        digits.remove_prefix(std::min(digits.size(), digits.find_first_not_of(" \t")));
        std::int32_t code = 0;
        if (!readInt32(digits, HexPrefix::DollarOr0x, code))
            throw TableFileError("'" + left + "' is not a valid integer value");
        if (table.count == EchoKeys::capacity) {
            if (firstIgnored == 0)
                firstIgnored = i + 1;
            continue;
        }
        table.echokeys[table.count++] = {static_cast<unsigned char>(code & 0xFF), right};
    }
    if (firstIgnored == 0)
        return {};
    return path + ": the table holds " + std::to_string(EchoKeys::capacity) + " names; lines from line " +
           std::to_string(firstIgnored) + " on were ignored.";
}

} // namespace tavena
