// Any bytes as a sound bank: decoded or refused with a message; a decoded bank encodes and
// decodes again to the same waves.

#include "audio/soundbank.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace tavena;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<BankWave> waves;
    try {
        waves = decodeSoundBank(bytes, "sounds.dat");
    } catch (const SoundBankError&) {
        return 0;
    }
    if (decodeSoundBank(encodeSoundBank(waves, "sounds.dat"), "sounds.dat") != waves)
        __builtin_trap();
    return 0;
}
