#include "basic/program.h"

#include <algorithm>

namespace tavena::basic {

std::optional<int> Program::slotOf(std::string_view name) const
{
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    const std::vector<std::string>& names = !lower.empty() && lower.back() == '$' ? stringNames : numberNames;
    const auto it = std::find(names.begin(), names.end(), lower);
    if (it == names.end())
        return std::nullopt;
    return static_cast<int>(it - names.begin());
}

namespace {

std::string trimmed(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return std::string(text);
}

} // namespace

std::string Program::lineText(int line) const
{
    const auto text = lineTexts.find(line);
    return text == lineTexts.end() ? std::string() : trimmed(text->second);
}

std::string Program::statementText(std::uint32_t index) const
{
    const Statement& s = statements.at(index);
    const auto line = lineTexts.find(s.line);
    if (line == lineTexts.end())
        return {};
    std::string_view text = line->second;
    if (s.textTo > s.textFrom && s.textTo <= text.size())
        text = text.substr(s.textFrom, s.textTo - s.textFrom);
    return trimmed(text);
}

std::set<std::int32_t> Program::codes() const
{
    std::set<std::int32_t> all;
    for (const GosubSite& site : gosubSites)
        all.insert(site.code);
    return all;
}

} // namespace tavena::basic
