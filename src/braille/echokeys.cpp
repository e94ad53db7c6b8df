#include "braille/echokeys.h"

#include "braille/tablefile.h"

#include <cstdint>

namespace tavena {

std::string EchoKeys::name(unsigned char character) const
{
    for (const echokeytype& entry : echokeys)
        if (entry.key == character)
            return entry.name;
    return {};
}

std::function<std::string(unsigned char)> EchoKeys::lookup() const
{
    return [this](unsigned char character) { return name(character); };
}

bool parseEchoCode(const std::string& text, long long& value)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size())
        return false;

    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > UINT32_MAX)
            return false;
    }
    if (base == 10 && magnitude > (negative ? 2147483648LL : 2147483647LL))
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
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
        long long code = 0;
        if (!parseEchoCode(left, code))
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
