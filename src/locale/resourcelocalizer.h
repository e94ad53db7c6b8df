#pragma once
// The user interface's string table in Czech, English and Slovak.

#include <string>
#include <vector>

namespace tavena {

// Language bases: the string with id i of a language is stored under base + i.
inline constexpr int kCzechBase = 1000;
inline constexpr int kEnglishBase = 2000;
inline constexpr int kSlovakBase = 3000;

struct LanguageEntry {
    std::string name; // Windows-1250
    int base;
};

class TResourceLocalizer {
public:
    // The string under base + id in Windows-1250, at most 255 bytes; empty when there is none.
    static std::string GetString(int languagebase, int id);
    // Every language of the table in order of its base, each with its own name.
    static std::vector<LanguageEntry> GetLanguages();
};

} // namespace tavena
