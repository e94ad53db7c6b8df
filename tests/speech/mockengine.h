#pragma once
// A selectable-voice engine and a desktop voice for tests: every call is logged as one line,
// e.g. "reset", "inject \Pit=42\", "text ahoj", "desktop 1 ahoj", "desktop rate 20". The engine
// ends each text at once unless holdAudio is set; then the test ends it with finish().

#include "speech/desktopvoice.h"
#include "speech/ttsengine.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

namespace tavena::test {

struct MockRange {
    std::uint32_t minimum, maximum, current;
};

class MockCentral : public TtsCentral {
public:
    MockCentral(std::vector<std::string>& log, std::map<TtsAttribute, MockRange> ranges, bool& holdAudio)
        : m_log(log), m_ranges(std::move(ranges)), m_holdAudio(holdAudio)
    {
    }

    void Inject(const std::string& control) override { m_log.push_back("inject " + control); }
    void TextData(const std::string& text) override
    {
        m_log.push_back("text " + text);
        m_busy = true;
        if (m_sink)
            m_sink->AudioStart();
        if (!m_holdAudio)
            finish();
    }
    void AudioReset() override
    {
        m_log.push_back("reset");
        finish();
    }
    void Register(TtsNotifySink* sink) override { m_sink = sink; }
    std::optional<std::uint32_t> get(TtsAttribute attribute) const override
    {
        const auto found = m_ranges.find(attribute);
        if (found == m_ranges.end())
            return std::nullopt;
        return found->second.current;
    }
    bool set(TtsAttribute attribute, std::uint32_t value) override
    {
        const auto found = m_ranges.find(attribute);
        if (found == m_ranges.end())
            return false;
        found->second.current = std::clamp(value, found->second.minimum, found->second.maximum);
        return true;
    }

    void finish()
    {
        if (!m_busy)
            return;
        m_busy = false;
        if (m_sink)
            m_sink->AudioStop();
    }

private:
    std::vector<std::string>& m_log;
    std::map<TtsAttribute, MockRange> m_ranges;
    bool& m_holdAudio;
    TtsNotifySink* m_sink = nullptr;
    bool m_busy = false;
};

class MockEnum : public TtsEnum {
public:
    std::vector<std::string> log;
    std::vector<std::string> names{"Slovak", "Czech", "English"};
    std::map<TtsAttribute, MockRange> ranges{{TtsAttribute::pitch, {0, 100, 50}},
                                             {TtsAttribute::speed, {80, 450, 175}},
                                             {TtsAttribute::volume, {0, 65535, 65535}}};
    bool holdAudio = false;
    MockCentral* central = nullptr; // the last one selected

    std::vector<VoiceMode> modes() const override
    {
        std::vector<VoiceMode> result;
        for (const std::string& name : names)
            result.push_back({name, "id-" + name});
        return result;
    }
    std::unique_ptr<TtsCentral> Select(const VoiceMode& mode) override
    {
        log.push_back("select " + mode.id);
        auto made = std::make_unique<MockCentral>(log, ranges, holdAudio);
        central = made.get();
        return made;
    }
};

class MockDesktopVoice : public DesktopVoice {
public:
    explicit MockDesktopVoice(std::vector<std::string>& log) : m_log(log) {}
    void Speak(const std::string& text, int flags) override
    {
        m_log.push_back("desktop " + std::to_string(flags) + " " + text);
    }
    void setRate(int rate) override
    {
        m_rate = std::clamp(rate, kSlowest, kFastest);
        m_log.push_back("desktop rate " + std::to_string(m_rate));
    }
    void setVolume(int volume) override
    {
        m_volume = std::clamp(volume, 0, kLoudest);
        m_log.push_back("desktop volume " + std::to_string(m_volume));
    }
    int rate() const override { return m_rate; }
    int volume() const override { return m_volume; }

private:
    std::vector<std::string>& m_log;
    int m_rate = 0;
    int m_volume = kLoudest;
};

// An engine factory for the speech service that makes a MockEnum and lets the test reach it.
inline std::function<std::unique_ptr<TtsEnum>()> mockEngines(MockEnum*& made)
{
    return [&made] {
        auto engines = std::make_unique<MockEnum>();
        made = engines.get();
        return engines;
    };
}

} // namespace tavena::test
