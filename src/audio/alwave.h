#pragma once
// A wave of the list played by OpenAL: one buffer and the source that plays it.

#include "audio/alobjects.h"
#include "audio/soundbank.h"
#include "audio/timedwave.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace tavena {

class AlWave : public TimedWave {
public:
    AlWave(const BankWave& wave, const AlContext& output);

    // False when OpenAL could not take the wave; the list then uses a silent one.
    bool valid() const { return m_source.valid(); }

    void setLooped(bool looped) override;
    // AL_PITCH is the ratio of the wanted frequency to the wave's own sample rate.
    void setFrequency(int hertz) override;
    // Hundredths of a decibel become the linear gain 10^(volume / 2000).
    void setVolume(int centibels) override;
    void play() override;
    // The looping wave rendered at its frequency for exactly ms, queued on the wave's own queue.
    void playFor(int ms) override;
    void playAndWait() override;
    void stop() override;

private:
    std::vector<std::int16_t> render(int ms) const;

    std::vector<std::int16_t> m_samples;
    AlBuffer m_buffer;
    AlSource m_source;
    AlQueue m_timed;
    // When the runtime's wait for the last timed play ends; a stop after it lets the play end
    // on its own sample.
    std::chrono::steady_clock::time_point m_timedUntil;
};

} // namespace tavena
