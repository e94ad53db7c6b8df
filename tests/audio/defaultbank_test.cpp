// The default bank built from data/sounds.recipe: every wave the machine asks for, chord waves
// that sound at their note, and single sounds short enough to wait for.

#include "audio/soundbank.h"
#include "signal.h"

#include <gtest/gtest.h>

#include <map>

namespace tavena {
namespace {

const std::map<std::string, BankWave>& defaultBank()
{
    static const std::map<std::string, BankWave> bank = [] {
        std::map<std::string, BankWave> byName;
        for (BankWave& wave : readSoundBank(TAVENA_SOUND_BANK_FILE))
            byName[wave.name] = std::move(wave);
        return byName;
    }();
    return bank;
}

class RequiredWave : public testing::TestWithParam<const char*> {};

TEST_P(RequiredWave, IsInTheDefaultBank)
{
    const auto it = defaultBank().find(GetParam());
    ASSERT_NE(it, defaultBank().end());
    const BankWave& wave = it->second;
    const double ms = 1000.0 * static_cast<double>(wave.samples.size()) / wave.sampleRate;
    if (wave.name.rfind("snd", 0) == 0) {
        EXPECT_TRUE(wave.looped);
    } else {
        // Beep and clicks hold the window while they play.
        EXPECT_FALSE(wave.looped);
        EXPECT_LE(ms, wave.name == "beep" ? 300 : 160);
    }
}

INSTANTIATE_TEST_SUITE_P(Machine, RequiredWave,
                         testing::Values("snd10", "snd20", "snd30", "snd40", "snd11", "snd21", "snd15", "snd25",
                                         "snd13", "snd14", "snd18", "beep", "click1", "click2", "click9", "click16",
                                         "click19"));

// Played at note × 64 Hz a chord wave must sound at the note: its energy lies at whole
// cycles per 64 samples, with the fundamental (one cycle) clearly present.
TEST(DefaultBank, ChordWavesHoldWholeCyclesPer64Samples)
{
    int chordWaves = 0;
    for (const auto& [name, wave] : defaultBank()) {
        if (name.rfind("snd", 0) != 0)
            continue;
        ++chordWaves;
        SCOPED_TRACE(name);
        const std::size_t n = wave.samples.size();
        ASSERT_EQ(n % 64, 0u);
        const std::size_t periods = n / 64;
        double total = 0;
        for (std::int16_t s : wave.samples)
            total += static_cast<double>(s) * s;
        total *= static_cast<double>(n); // Parseval: the sum of |X|² over all bins
        double harmonic = 0;
        for (std::size_t k = 1; k <= 32; ++k)
            harmonic += (k == 32 ? 1 : 2) * test::binPower(wave.samples, k * periods);
        EXPECT_GT(harmonic / total, 0.8);
        EXPECT_GT(2 * test::binPower(wave.samples, periods) / total, 0.2);
    }
    EXPECT_GT(chordWaves, 0);
}

} // namespace
} // namespace tavena
