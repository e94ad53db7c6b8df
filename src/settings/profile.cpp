#include "profile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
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

// Replaces the file through a temporary one beside it, so a crash leaves either the old file or the new.
void writeLines(const std::string& path, const std::vector<std::string>& lines)
{
    // A file marked read-only stays untouched, even for a user whom the system would let write it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        throw ProfileWriteError(path);
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw ProfileWriteError(path);
        for (const std::string& line : lines)
            out << line << "\r\n";
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            throw ProfileWriteError(path);
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        throw ProfileWriteError(path);
    }
}

} // namespace

ProfileWriteError::ProfileWriteError(const std::string& path)
    : std::runtime_error("Unable to write to " + path)
{
}

bool parseProfileInteger(const std::string& text, int& value)
{
    std::string t = trimmed(text);
    bool negative = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.erase(0, 1);
    }
    int base = 10;
    if (!t.empty() && t[0] == '$') {
        base = 16;
        t.erase(0, 1);
    } else if (t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.erase(0, 2);
    }
    if (t.empty())
        return false;
    long long n = 0;
    for (const char c : t) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        n = n * base + digit;
        if (n > 0xFFFFFFFFLL)
            return false;
    }
    if (base == 10 && n > (negative ? 2147483648LL : 2147483647LL))
        return false;
    // Hexadecimal values fill all 32 bits, as "$FFFFFFFF" is -1.
    value = static_cast<int>(static_cast<unsigned int>(negative ? -n : n));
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
