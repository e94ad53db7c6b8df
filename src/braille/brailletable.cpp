#include "braille/brailletable.h"

#include "braille/tablefile.h"

namespace tavena {
namespace {

struct Entry {
    std::string left;
    std::string right;
};

// left=right, split at the first "="; a line without one is both parts.
Entry splitEntry(const std::string& line)
{
    const size_t eq = line.find('=');
    if (eq == std::string::npos)
        return {line, line};
    return {line.substr(0, eq), line.substr(eq + 1)};
}

} // namespace

std::string loadbrailletable(const std::string& path, BrailleTable& table)
{
    table.brailleprefixes.clear();
    table.braillechars.clear();
    const std::vector<std::string> lines = readTableLines(path);

    size_t firstIgnored = 0; // 1-based line number; 0 while nothing was ignored
    const auto ignore = [&firstIgnored](size_t index) {
        if (firstIgnored == 0)
            firstIgnored = index + 1;
    };

    std::string section;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.empty() && line.front() == '[') {
            section = line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string();
            inSection = true;
            if (section == "prefixes")
                table.brailleprefixes.clear();
            continue;
        }
        if (!inSection || line.empty())
            continue;

        if (section == "prefixes") {
            if (line.front() != '#')
                continue;
            if (table.brailleprefixes.size() == BrailleTable::maxPrefixes) {
                ignore(i);
                continue;
            }
            Entry e = splitEntry(line);
            table.brailleprefixes.push_back({std::move(e.left), std::move(e.right)});
        } else if (section == "characters" || (!section.empty() && section.front() == '#')) {
            if (table.braillechars.size() == BrailleTable::maxChars) {
                ignore(i);
                continue;
            }
            Entry e = splitEntry(line);
            table.braillechars.push_back(
                {section == "characters" ? std::string() : section, std::move(e.left), std::move(e.right)});
        }
    }

    if (firstIgnored == 0)
        return {};
    return path + ": the table is full (" + std::to_string(BrailleTable::maxPrefixes) + " prefixes, " +
           std::to_string(BrailleTable::maxChars) + " characters); lines from line " + std::to_string(firstIgnored) +
           " on that did not fit were ignored.";
}

} // namespace tavena
