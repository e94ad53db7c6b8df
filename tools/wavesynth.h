#pragma once
// Makes the samples of one recipe wave.

#include "audio/soundbank.h"
#include "soundrecipe.h"

namespace tavena::tools {

// A loop wave repeats every 64 samples (its harmonics are whole cycles per 64 samples), so
// played at n × 64 Hz it sounds at n Hz. A once wave is a tone and noise under an envelope.
BankWave synthesise(const WaveRecipe& recipe);

} // namespace tavena::tools
