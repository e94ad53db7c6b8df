#pragma once
// Little-endian integers appended to a byte string, as the bank and WAV formats store them.

#include <cstdint>
#include <string>

namespace tavena {

inline void putU16(std::string& out, std::uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

inline void putU32(std::string& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

} // namespace tavena
