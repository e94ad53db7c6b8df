#pragma once
// A folder of WAV files as a sound bank and back, so that anyone can replace the sounds.

#include "audio/soundbank.h"

#include <string>
#include <vector>

namespace tavena::tools {

// Every "<name>.wav" of the folder becomes the wave <name>, mixed down to mono 16-bit, in
// name order; waves whose names begin with "snd" are looped. Throws WavError or
// SoundBankError naming the file that cannot be used.
std::vector<BankWave> packFolder(const std::string& folder);
// Writes each wave as "<name>.wav" into the folder, creating it when needed.
void unpackToFolder(const std::vector<BankWave>& waves, const std::string& folder);

} // namespace tavena::tools
