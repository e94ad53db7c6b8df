// The one codec: every Windows-1250 text survives the way to UTF-8 and back, and any bytes
// taken as UTF-8 give Windows-1250 that converts to valid UTF-8.

#include "locale/codepage.h"

#include <string>

namespace {

bool validUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2)
                return false;
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace tavena;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = cp1250ToUtf8(bytes);
    if (!validUtf8(utf8) || utf8ToCp1250(utf8) != bytes)
        __builtin_trap();
    if (!validUtf8(cp1250ToUtf8(utf8ToCp1250(bytes))))
        __builtin_trap();
    return 0;
}
