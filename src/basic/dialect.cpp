#include "basic/dialect.h"

#include <algorithm>
#include <cctype>

namespace tavena::basic {

std::optional<Dialect> dialectNamed(std::string_view name)
{
    auto is = [name](std::string_view lower) {
        return name.size() == lower.size()
               && std::equal(name.begin(), name.end(), lower.begin(),
                             [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (is("tavena"))
        return Dialect::Tavena;
    if (is("classic"))
        return Dialect::Classic;
    return std::nullopt;
}

} // namespace tavena::basic
