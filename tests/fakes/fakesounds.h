#pragma once
// A sound device for tests: every wave exists unless listed as missing, and every
// operation is logged as one line, e.g. "snd11 freq 43520", "snd11 play", "click9 wait".

#include "runtime/runtimeerror.h"
#include "runtime/sounddevice.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tavena::test {

class FakeSounds : public SoundDevice {
public:
    std::vector<std::string> log;
    std::set<std::string> missing;
    // When set, every line of the log is also written here.
    std::vector<std::string>* journal = nullptr;

    Wave& find(const std::string& name) override
    {
        if (missing.count(name))
            throw RuntimeError("Wave '" + name + "' not found");
        auto& wave = m_waves[name];
        if (!wave)
            wave = std::make_unique<FakeWave>(name, *this);
        return *wave;
    }

private:
    class FakeWave : public Wave {
    public:
        FakeWave(std::string name, FakeSounds& device) : m_name(std::move(name)), m_device(device) {}
        void setLooped(bool looped) override { write("looped " + std::to_string(looped)); }
        void setFrequency(int hertz) override { write("freq " + std::to_string(hertz)); }
        void setVolume(int centibels) override { write("volume " + std::to_string(centibels)); }
        void play() override { write("play"); }
        void playAndWait() override { write("wait"); }
        void stop() override { write("stop"); }

    private:
        void write(const std::string& what)
        {
            m_device.log.push_back(m_name + " " + what);
            if (m_device.journal)
                m_device.journal->push_back(m_device.log.back());
        }
        std::string m_name;
        FakeSounds& m_device;
    };
    std::map<std::string, std::unique_ptr<FakeWave>> m_waves;
};

} // namespace tavena::test
