// Any bytes as the settings file: reading gives values or defaults; a value written is read
// back as written, and every other key keeps what it read before.

#include "scratchfile.h"
#include "settings/profile.h"
#include "settings/safefile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>

namespace {

// Names and values as the program writes them: no line ends, "=" or brackets in names, no
// blanks around a value.
std::string name(FuzzedDataProvider& input)
{
    std::string text = input.ConsumeRandomLengthString(12);
    std::string kept;
    for (char c : text)
        if (c != '\r' && c != '\n' && c != '=' && c != '[' && c != ']' && c != ' ' && c != '\t' && c != '\0')
            kept += c;
    return kept.empty() ? "k" : kept;
}

std::string value(FuzzedDataProvider& input)
{
    std::string kept;
    for (char c : input.ConsumeRandomLengthString(24))
        if (c != '\r' && c != '\n')
            kept += c;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!kept.empty() && blank(kept.back()))
        kept.pop_back();
    while (!kept.empty() && blank(kept.front()))
        kept.erase(kept.begin());
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace tavena;
    FuzzedDataProvider input(data, size);
    const std::string section = name(input);
    const std::string key = name(input);
    const std::string written = value(input);
    const std::string otherSection = name(input);
    const std::string otherKey = name(input);
    const std::vector<std::uint8_t> file = input.ConsumeRemainingBytes<std::uint8_t>();

    Profile profile(fuzz::scratchFile("tavena.ini", file.data(), file.size()));
    const std::string otherBefore = profile.readString(otherSection, otherKey, "<none>");
    (void)profile.readInteger(section, key, 7);
    try {
        profile.writeString(section, key, written);
    } catch (const FileError&) {
        return 0;
    }
    if (profile.readString(section, key, "<none>") != written)
        __builtin_trap();
    // Names match without regard to letter case; any other key keeps its value.
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    if (lower(otherSection + "\n" + otherKey) != lower(section + "\n" + key)
        && profile.readString(otherSection, otherKey, "<none>") != otherBefore)
        __builtin_trap();
    return 0;
}
