// Any bytes as a WAV file to pack into a bank: samples or a message; what is read writes and
// reads back unchanged.

#include "audio/wavfile.h"
#include "scratchfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using namespace tavena;
    WavData wave;
    try {
        wave = readWav(fuzz::scratchFile("in.wav", data, size));
    } catch (const WavError&) {
        return 0;
    }
    if (wave.samples.size() > (1u << 20))
        return 0; // a long recording round-trips the same way, only slower
    const std::string out = fuzz::scratchFolder() + "/out.wav";
    writeWav(out, wave);
    const WavData again = readWav(out);
    if (again.sampleRate != wave.sampleRate || again.samples != wave.samples)
        __builtin_trap();
    return 0;
}
