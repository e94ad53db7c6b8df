#pragma once
// Sounds both shown and heard: every wave call goes to the shown wave, then the heard one.

#include "runtime/sounddevice.h"

#include <map>
#include <memory>
#include <string>

namespace tavena::console {

class TeeSounds : public SoundDevice {
public:
    TeeSounds(SoundDevice& shown, SoundDevice& heard) : m_shown(shown), m_heard(heard) {}

    // A wave the heard bank lacks is the error reported.
    Wave& find(const std::string& name) override
    {
        std::unique_ptr<TeeWave>& wave = m_waves[name];
        if (!wave) {
            Wave& heard = m_heard.find(name);
            wave = std::make_unique<TeeWave>(m_shown.find(name), heard);
        }
        return *wave;
    }

private:
    class TeeWave : public Wave {
    public:
        TeeWave(Wave& a, Wave& b) : m_a(a), m_b(b) {}
        void setLooped(bool looped) override { m_a.setLooped(looped), m_b.setLooped(looped); }
        void setFrequency(int hertz) override { m_a.setFrequency(hertz), m_b.setFrequency(hertz); }
        void setVolume(int centibels) override { m_a.setVolume(centibels), m_b.setVolume(centibels); }
        void play() override { m_a.play(), m_b.play(); }
        void playAndWait() override { m_a.playAndWait(), m_b.playAndWait(); }
        void stop() override { m_a.stop(), m_b.stop(); }

    private:
        Wave& m_a;
        Wave& m_b;
    };

    SoundDevice& m_shown;
    SoundDevice& m_heard;
    std::map<std::string, std::unique_ptr<TeeWave>> m_waves;
};

} // namespace tavena::console
