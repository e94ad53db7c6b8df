#include "console/textsounds.h"

#include <algorithm>

namespace tavena::console {
namespace {

constexpr int kHertzPerNote = 64;
constexpr int kSilentNote = 2; // the machine plays a note of 0 as 2, below hearing

} // namespace

class TextSounds::TextWave : public Wave {
public:
    TextWave(std::string name, TextSounds& device) : m_name(std::move(name)), m_device(device) {}

    void setLooped(bool) override {}
    void setFrequency(int hertz) override { m_note = hertz / kHertzPerNote; }
    void setVolume(int) override {}
    void play() override { m_device.m_chord.push_back(m_note); }
    void playAndWait() override
    {
        m_device.flush();
        if (m_name.rfind("click", 0) == 0)
            m_device.m_out.line("[click " + m_name.substr(5) + "]");
        else
            m_device.m_out.line("[" + m_name + "]");
    }
    void stop() override { m_device.flush(); }

private:
    std::string m_name;
    TextSounds& m_device;
    int m_note = 0;
};

TextSounds::TextSounds(ConsoleOutput& out) : m_out(out) {}
TextSounds::~TextSounds() = default;

Wave& TextSounds::find(const std::string& name)
{
    std::unique_ptr<TextWave>& wave = m_waves[name];
    if (!wave)
        wave = std::make_unique<TextWave>(name, *this);
    return *wave;
}

void TextSounds::flush()
{
    if (m_chord.empty())
        return;
    std::string text;
    for (int note : m_chord)
        if (note != kSilentNote)
            text += " " + std::to_string(note);
    m_chord.clear();
    m_out.line(text.empty() ? "[pause]" : "[sound" + text + "]");
}

} // namespace tavena::console
