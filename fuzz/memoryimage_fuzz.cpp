// Any bytes as the memory image: loaded, then saved with nothing lost: the machine's 64 KiB
// first, padded with zeros, and every byte beyond them kept.

#include "runtime/memory.h"
#include "scratchfile.h"

#include <fstream>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace tavena;
    const std::string path = fuzz::scratchFile("ram.dat", data, size);
    Memory memory;
    memory.loadram(path);
    memory.saveram(path);
    std::ifstream in(path, std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string expected(reinterpret_cast<const char*>(data), size);
    if (expected.size() < Memory::kSize)
        expected.resize(Memory::kSize, '\0');
    if (saved != expected)
        __builtin_trap();
    return 0;
}
