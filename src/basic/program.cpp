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

std::set<std::int32_t> Program::codes() const
{
    std::set<std::int32_t> all;
    for (const GosubSite& site : gosubSites)
        all.insert(site.code);
    return all;
}

} // namespace tavena::basic
