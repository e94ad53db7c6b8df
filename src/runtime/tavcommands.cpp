#include "runtime/tavcommands.h"

#include "runtime/numtostr.h"

#include <algorithm>
#include <utility>

namespace tavena {

TavCommands::TavCommands(Host& host, SpeechOutput& speech, SoundDevice& sounds, const int& languagebase)
    : m_host(host)
    , m_speech(speech)
    , m_sounds(sounds)
    , m_languagebase(languagebase)
{
}

void TavCommands::resetscreen()
{
    pendinginput.clear();
    lastwaveset = 1;
    lastduration = 1;
    screen.cursor().setcol(0);
}

std::string TavCommands::inkey()
{
    m_host.processEvents();
    return std::exchange(keybuffer, std::string());
}

void TavCommands::setpitch(double x)
{
    if (!m_speech.ready())
        return;
    // The engine takes 0..0xFFFF; clamping first keeps 100 - x from overflowing.
    x = std::clamp(x, 100.0 - 0xFFFF, 100.0);
    m_speech.applyPitch(100 - truncate(x));
}

void TavCommands::pause(double ms)
{
    const std::int64_t n = truncate(ms);
    if (n > 0)
        m_host.sleep(static_cast<int>(std::min<std::int64_t>(n, 1 << 30)));
}

std::string TavCommands::timestr()
{
    return tavena::timestr(m_host.timeOfDay());
}

std::string TavCommands::numtostr(double value) const
{
    return tavena::numtostr(value, decimalSeparator);
}

} // namespace tavena
