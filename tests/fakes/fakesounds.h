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

    Wave& find(const std::string& name) override
    {
        if (missing.count(name))
            throw RuntimeError("Wave '" + name + "' not found");
        auto& wave = m_waves[name];
        if (!wave)
            wave = std::make_unique<FakeWave>(name, log);
        return *wave;
    }

private:
    class FakeWave : public Wave {
    public:
        FakeWave(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
        void setLooped(bool looped) override { m_log.push_back(m_name + " looped " + std::to_string(looped)); }
        void setFrequency(int hertz) override { m_log.push_back(m_name + " freq " + std::to_string(hertz)); }
        void setVolume(int centibels) override { m_log.push_back(m_name + " volume " + std::to_string(centibels)); }
        void play() override { m_log.push_back(m_name + " play"); }
        void playAndWait() override { m_log.push_back(m_name + " wait"); }
        void stop() override { m_log.push_back(m_name + " stop"); }

    private:
        std::string m_name;
        std::vector<std::string>& m_log;
    };
    std::map<std::string, std::unique_ptr<FakeWave>> m_waves;
};

} // namespace tavena::test
