// Any bytes as the Braille table: a table within its capacities or a file error, never more.

#include "braille/brailletable.h"
#include "braille/tablefile.h"
#include "scratchfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace tavena;
    BrailleTable table;
    try {
        loadbrailletable(fuzz::scratchFile("czech.ebt", data, size), table);
    } catch (const std::exception&) {
        return 0;
    }
    if (table.brailleprefixes.size() > BrailleTable::maxPrefixes || table.braillechars.size() > BrailleTable::maxChars)
        __builtin_trap();
    return 0;
}
