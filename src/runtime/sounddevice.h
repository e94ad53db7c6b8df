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
