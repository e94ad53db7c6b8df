// Any bytes as a key-echo file: entries within the capacity and a name for every character.

#include "braille/echokeys.h"
#include "scratchfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace tavena;
    EchoKeys table;
    try {
        loadechokeys(fuzz::scratchFile("czech.eky", data, size), table);
    } catch (const std::exception&) {
        // a bad code ends the reading; what was read before stays usable below
    }
    if (table.count > EchoKeys::capacity)
        __builtin_trap();
    for (int c = 0; c < 256; ++c)
        (void)table.name(static_cast<unsigned char>(c));
    return 0;
}
