#include "runtime/tavcommands.h"

#include <algorithm>
#include <cmath>

namespace tavena {
namespace {

constexpr std::int64_t kHertzPerNote = 64; // each "snd" wave holds whole cycles per 64 samples
constexpr std::int64_t kHighestNote = 1 << 20; // keeps note × 64 within an int
constexpr int kLongestWaitMs = 1 << 30;

std::string chordWave(size_t channel, std::int64_t waveset)
{
    return "snd" + std::to_string(channel + 1) + std::to_string(waveset);
}

} // namespace

void TavCommands::sound(const std::vector<double>& notes, double duration, double waveset)
{
    if (!soundsenabled)
        return;
    if (waveset > 9)
        waveset = lastwaveset;
    if (!(duration >= 0))
        duration = lastduration;
    // A set below 0 names a wave the bank lacks, which ends the run like any missing wave.
    const std::int64_t set = truncate(waveset);
    lastwaveset = static_cast<std::uint8_t>(set);
    lastduration = static_cast<std::int32_t>(std::min<std::int64_t>(truncate(duration), kLongestWaitMs));

    soundplaying = true;
    size_t started = 0;
    try {
        for (; started < notes.size(); ++started) {
            std::int64_t f = truncate(notes[started]);
            if (f == 0)
                f = 2;
            Wave& wave = m_sounds.find(chordWave(started, set));
            wave.setLooped(true);
            wave.setFrequency(static_cast<int>(std::clamp<std::int64_t>(f, 1, kHighestNote) * kHertzPerNote));
            wave.setVolume(sndvolume);
            wave.playFor(lastduration);
        }
    } catch (...) {
        for (size_t c = 0; c < started; ++c)
            m_sounds.find(chordWave(c, set)).stop();
        soundplaying = false;
        throw;
    }

    // A duration of 0 would wait for a key forever; it plays no wait instead.
    if (lastduration > 0)
        m_host.waitUntil([this] { return !soundplaying; }, lastduration);
    soundplaying = false;
    for (size_t c = 0; c < notes.size(); ++c)
        m_sounds.find(chordWave(c, set)).stop();
}

void TavCommands::keyDown()
{
    soundplaying = false;
}

void TavCommands::beep()
{
    if (!soundsenabled)
        return;
    Wave& wave = m_sounds.find("beep");
    wave.setVolume(sndvolume);
    wave.playAndWait();
}

void TavCommands::click(double number)
{
    if (!soundsenabled)
        return;
    Wave& wave = m_sounds.find("click" + std::to_string(truncate(number)));
    wave.setVolume(sndvolume);
    wave.playAndWait();
}

} // namespace tavena
