#pragma once
// The sound output as the machine sees it: a bank of named waves.

#include <memory>
#include <string>

namespace tavena {

class Wave {
public:
    virtual ~Wave() = default;
    virtual void setLooped(bool looped) = 0;
    virtual void setFrequency(int hertz) = 0;
    // Hundredths of a decibel: 0 is full volume, -10000 silence.
    virtual void setVolume(int centibels) = 0;
    // Starts from the beginning; loops until stopped when the looped flag is set.
    virtual void play() = 0;
    // Plays looping for exactly ms milliseconds of output, however short, and then ends by
    // itself: a device schedules it to the sample, so it neither vanishes inside one mixing
    // period nor loses its end to the latency of its start. Plays queued right after a timed
    // play of the same wave that is still sounding follow it without a gap. A stop() made
    // before the time is up cuts it short; one made after it has no effect on it.
    virtual void playFor(int /*ms*/) { play(); }
    // Plays once from the beginning and returns when the wave has finished; handles no events.
    virtual void playAndWait() = 0;
    virtual void stop() = 0;
};

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Throws RuntimeError "Wave '<name>' not found" when the bank lacks it.
    virtual Wave& find(const std::string& name) = 0;
};

} // namespace tavena

namespace tavena {

// Plays nothing, at once; every wave exists.
class SilentSoundDevice : public SoundDevice {
public:
    Wave& find(const std::string&) override { return m_wave; }

private:
    class SilentWave : public Wave {
    public:
        void setLooped(bool) override {}
        void setFrequency(int) override {}
        void setVolume(int) override {}
        void play() override {}
        void playAndWait() override {}
        void stop() override {}
    };
    SilentWave m_wave;
};

} // namespace tavena
