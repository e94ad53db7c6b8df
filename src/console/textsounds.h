#pragma once
// Sounds shown as lines of text, for a Braille display and for tests: [sound 680 850],
// [pause] for a chord of silent notes, [beep], [click 9].

#include "console/consoleoutput.h"
#include "runtime/sounddevice.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavena::console {

class TextSounds : public SoundDevice {
public:
    explicit TextSounds(ConsoleOutput& out);
    ~TextSounds() override;

    Wave& find(const std::string& name) override;
    // Shows the chord started since the last one, if any.
    void flush();

private:
    class TextWave;

    ConsoleOutput& m_out;
    std::map<std::string, std::unique_ptr<TextWave>> m_waves;
    std::vector<int> m_chord; // notes started and not shown yet
};

} // namespace tavena::console
