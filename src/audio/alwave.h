#pragma once
// A wave of the list played by OpenAL: one buffer and the source that plays it.

#include "audio/alobjects.h"
#include "audio/soundbank.h"
#include "audio/timedwave.h"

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
    void playAndWait() override;
    void stop() override;

private:
    AlBuffer m_buffer;
    AlSource m_source;
};

} // namespace tavena
