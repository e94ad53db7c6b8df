#pragma once
// RIFF WAVE files as mono 16-bit samples: read to pack a folder of waves into a sound bank
// (and to check recordings), written to unpack one.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavena {

struct WavData {
    std::uint32_t sampleRate = 0;
    std::vector<std::int16_t> samples; // channels mixed down to one
};

class WavError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads integer PCM of 8, 16, 24 or 32 bits and 32-bit float, any number of channels (plain or
// extensible header). Throws WavError naming the file for anything else.
WavData readWav(const std::string& path);
// Writes 16-bit mono PCM.
void writeWav(const std::string& path, const WavData& wave);

} // namespace tavena
