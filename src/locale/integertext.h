#pragma once
// The one reading of 32-bit integers written as text: an optional sign, then decimal digits,
// or hexadecimal digits after "$" (or "0x" where allowed). Hexadecimal fills all 32 bits, so
// "$FFFFFFFF" is -1.

#include <cstdint>
#include <string_view>

namespace tavena {

enum class HexPrefix { DollarOnly, DollarOr0x };

// The whole text must be the number (the caller trims what it allows around it); false otherwise.
bool readInt32(std::string_view text, HexPrefix prefixes, std::int32_t& value);

} // namespace tavena
