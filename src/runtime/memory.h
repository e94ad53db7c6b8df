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
    // A missing file leaves ram as it is. Throws FileError (Read) when it exists but cannot be
    // read; saveram then leaves that file alone, so what it holds is not lost.
    void loadram(const std::string& path);
    // Writes the 64 KiB as the image's first bytes; bytes that a longer image holds beyond them
    // stay. Written safely (settings/safefile.h): a symlink's target is written, a read-only
    // image is refused, the file's mode is kept. Throws FileError.
    void saveram(const std::string& path) const;
    // The last loadram found an image it could not read.
    bool imageUnreadable() const { return m_unreadable; }
    // Address truncated toward zero and wrapped into 0..65535.
    std::uint8_t peek(double address) const;

    std::array<std::uint8_t, kSize> ram;

private:
    bool m_unreadable = false;
};

} // namespace tavena
