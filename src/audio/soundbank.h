#pragma once
// The sound bank file "sounds.dat": named waves of 16-bit mono samples, each with its own
// sample rate and looped flag, protected by a version and a checksum (docs/soundbank.md).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavena {

struct BankWave {
    std::string name;
    std::uint32_t sampleRate = 0;
    bool looped = false;
    std::vector<std::int16_t> samples;

    bool operator==(const BankWave&) const = default;
};

// A bank that cannot be read, written or trusted; the message names the file.
class SoundBankError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::uint16_t kSoundBankVersion = 1;

// The file's bytes; throws SoundBankError (naming `path`) for waves the format cannot hold.
std::string encodeSoundBank(const std::vector<BankWave>& waves, const std::string& path);
// Throws SoundBankError naming `path` when the bytes are not a whole, undamaged bank.
std::vector<BankWave> decodeSoundBank(const std::string& bytes, const std::string& path);

std::vector<BankWave> readSoundBank(const std::string& path);
void writeSoundBank(const std::string& path, const std::vector<BankWave>& waves);

} // namespace tavena
