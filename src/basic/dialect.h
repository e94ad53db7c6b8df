#pragma once
// The two dialects one lexer, parser and interpreter read: the machine's own, and the classic
// Microsoft BASIC of the old book listings.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavena::basic {

enum class Dialect : std::uint8_t { Tavena, Classic };

// "tavena" or "classic", in any letter case.
std::optional<Dialect> dialectNamed(std::string_view name);

} // namespace tavena::basic
