#pragma once
// The machine's 64 KiB memory and its image file.

#include <array>
#include <cstdint>
#include <string>

namespace tavena {

class Memory {
public:
    static constexpr size_t kSize = 65536;
    // When this byte holds 1, the screen review window stays closed.
    static constexpr int reviewlockaddress = 50730;

    Memory() { ram.fill(0); }

    // Fills ram from the image file: as many bytes as it has, up to 64 KiB; the rest stays 0.
    // A missing file leaves ram as it is. Throws std::runtime_error naming the file when it
    // exists but cannot be read.
    void loadram(const std::string& path);
    // Writes all 64 KiB through a temporary file renamed over the image, so a process that
    // dies while writing leaves the old image whole. Throws std::runtime_error naming the file.
    void saveram(const std::string& path) const;
    // Address truncated toward zero and wrapped into 0..65535.
    std::uint8_t peek(double address) const;

    std::array<std::uint8_t, kSize> ram;
};

} // namespace tavena
