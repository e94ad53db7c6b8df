#pragma once
// A Windows profile (ini) file: sections in brackets, "key=value" lines, names matched
// without regard to letter case. Every read and write opens the file anew, so nothing is
// cached and a hand edit is seen by the next read. A write keeps every other line as it was.

#include <string>

namespace tavena {

class Profile {
public:
    explicit Profile(std::string path);

    const std::string& path() const { return m_path; }
    bool exists() const;

    std::string readString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else reads as the fallback.
    int readInteger(const std::string& section, const std::string& key, int fallback) const;
    // Read as an integer: any value but 0 is true.
    bool readBool(const std::string& section, const std::string& key, bool fallback) const;

    // Each replaces the file safely (settings/safefile.h) and throws FileError when it cannot.
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInteger(const std::string& section, const std::string& key, int value);
    void writeBool(const std::string& section, const std::string& key, bool value);

private:
    std::string m_path;
};

// The integer syntax of profile values; false when text is not such a number.
bool parseProfileInteger(const std::string& text, int& value);

} // namespace tavena
