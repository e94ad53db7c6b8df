#include "profile.h"

#include "locale/integertext.h"
#include "settings/safefile.h"

#include <algorithm>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace tavena {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trimmed(const std::string& s)
{
    size_t begin = 0, end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// "[name]" gives name; anything else gives false.
bool sectionHeader(const std::string& line, std::string& name)
{
    const std::string t = trimmed(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return false;
    name = trimmed(t.substr(1, t.size() - 2));
    return true;
}

// "key=value" gives both parts, trimmed.
bool keyLine(const std::string& line, std::string& key, std::string& value)
{
    const size_t eq = line.find('=');
    if (eq == std::string::npos)
        return false;
    key = trimmed(line.substr(0, eq));
    value = trimmed(line.substr(eq + 1));
    return !key.empty();
}

std::vector<std::string> readLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const std::string& line : lines)
        content += line + "\r\n";
    replaceFile(path, content);
}

} // namespace

bool parseProfileInteger(const std::string& text, int& value)
{
    std::int32_t n;
    if (!readInt32(trimmed(text), HexPrefix::DollarOr0x, n))
        return false;
    value = n;
    return true;
}

Profile::Profile(std::string path)
    : m_path(std::move(path))
{
}

bool Profile::exists() const
{
    struct stat st {};
    return ::stat(m_path.c_str(), &st) == 0;
}

std::string Profile::readString(const std::string& section, const std::string& key, const std::string& fallback) const
{
    bool inSection = false;
    std::string name, k, v;
    for (const std::string& line : readLines(m_path)) {
        if (sectionHeader(line, name))
            inSection = sameName(name, section);
        else if (inSection && keyLine(line, k, v) && sameName(k, key))
            return v;
    }
    return fallback;
}

int Profile::readInteger(const std::string& section, const std::string& key, int fallback) const
{
    int value;
    return parseProfileInteger(readString(section, key, std::string()), value) ? value : fallback;
}

bool Profile::readBool(const std::string& section, const std::string& key, bool fallback) const
{
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void Profile::writeString(const std::string& section, const std::string& key, const std::string& value)
{
    std::vector<std::string> lines = readLines(m_path);
    std::string name, k, v;
    bool inSection = false;
    size_t sectionEnd = std::string::npos; // where a new key of the section goes
    for (size_t i = 0; i < lines.size(); ++i) {
        if (sectionHeader(lines[i], name)) {
            if (inSection)
                break;
            inSection = sameName(name, section);
            if (inSection)
                sectionEnd = i + 1;
        } else if (inSection) {
            if (keyLine(lines[i], k, v) && sameName(k, key)) {
                lines[i] = k + "=" + value;
                writeLines(m_path, lines);
                return;
            }
            if (!trimmed(lines[i]).empty())
                sectionEnd = i + 1;
        }
    }
    if (sectionEnd == std::string::npos) {
        if (!lines.empty() && !trimmed(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + section + "]");
        lines.push_back(key + "=" + value);
    } else {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), key + "=" + value);
    }
    writeLines(m_path, lines);
}

void Profile::writeInteger(const std::string& section, const std::string& key, int value)
{
    writeString(section, key, std::to_string(value));
}

void Profile::writeBool(const std::string& section, const std::string& key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

} // namespace tavena
