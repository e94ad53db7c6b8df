#pragma once
// A speaker for window tests: writes what it is asked to do into a log it may share with
// FakeSounds, so that speech and sounds are seen in one order.

#include "locale/codepage.h"
#include "speech/speaker.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavena::test {

class RecordingSpeaker : public Speaker {
public:
    explicit RecordingSpeaker(std::vector<std::string>& log) : m_log(log) {}

    bool isReady = true;
    // Runs inside speakchar, as events handled during a real engine's wait would.
    std::function<void()> duringSpeakchar;
    // Runs inside speak, the same way.
    std::function<void()> duringSpeak;

    void speak(const std::string& text) override
    {
        m_log.push_back("say " + cp1250ToUtf8(text));
        if (duringSpeak)
            std::exchange(duringSpeak, nullptr)();
    }
    bool ready() const override { return isReady; }
    void applyPitch(long long) override {}
    void speaknowait(const std::string& text) override { m_log.push_back("nowait " + cp1250ToUtf8(text)); }
    void speakchar(unsigned char c) override
    {
        m_log.push_back("char " + cp1250ToUtf8(std::string(1, char(c))));
        if (duringSpeakchar)
            std::exchange(duringSpeakchar, nullptr)();
    }
    void stopspeech() override { m_log.push_back("stopspeech"); }

private:
    std::vector<std::string>& m_log;
};

// The log without stops and volume settings, which every key produces.
inline std::vector<std::string> heard(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const std::string& entry : log)
        if (entry != "stopspeech" && entry.find(" volume ") == std::string::npos &&
            entry.find(" looped ") == std::string::npos && entry.find(" freq ") == std::string::npos)
            out.push_back(entry);
    return out;
}

} // namespace tavena::test
