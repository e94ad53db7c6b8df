// The speech service's voice list and voice track bars: choosing a voice, selecting its
// engine, and applying every change of a bar to the engine at once.

#include "speech/speechservice.h"

#include <algorithm>

namespace tavena {
namespace {

constexpr const char* kDefaultVoice = "Jakub";

} // namespace

void SpeechService::changed()
{
    if (controlsChanged)
        controlsChanged();
}

void SpeechService::fillvoicelist()
{
    if (!ttsenum)
        return;
    voicelist.clear();
    for (const VoiceMode& mode : ttsenum->modes())
        voicelist.push_back(mode.name);
    voicelistIndex = -1;
    if (!voicelist.empty()) {
        const auto jakub = std::find(voicelist.begin(), voicelist.end(), kDefaultVoice);
        voicelistIndex = jakub == voicelist.end() ? 0 : static_cast<int>(jakub - voicelist.begin());
        voicelistClick();
    }
    changed();
}

void SpeechService::voicelistClick()
{
    if (!ttsenum)
        return;
    if (active())
        audioReset();
    const std::vector<VoiceMode> modes = ttsenum->modes();
    if (voicelistIndex < 0 || voicelistIndex >= static_cast<int>(modes.size()))
        return;
    selectedmode = modes[static_cast<size_t>(voicelistIndex)];
    changed();
    if (active())
        speak(voicelist[static_cast<size_t>(voicelistIndex)]);
}

void SpeechService::selectengine()
{
    if (!ttsenum || !selectedmode)
        return;
    releaseEngine();
    ttscentral = ttsenum->Select(*selectedmode);
    speechready = true;
    probe(TtsAttribute::speed, 0xFFFFFFFF, VoiceBar::speed, false);
    probe(TtsAttribute::pitch, 0xFFFF, VoiceBar::pitch, false);
    probe(TtsAttribute::volume, 0xFFFFFFFF, VoiceBar::volume, true);
    for (TrackBar* bar : {&m_pitchtb, &m_speedtb, &m_volumetb})
        bar->enabled = true;
    ttscentral->Register(this);
    changed();
}

// Setting 0 and then all ones, each read back, finds the engine's range; an attribute the
// engine does not support leaves the bar at its current range and position.
void SpeechService::probe(TtsAttribute attribute, std::uint32_t allOnes, VoiceBar which, bool highByte)
{
    const std::optional<std::uint32_t> current = ttscentral->get(attribute);
    if (!current || !ttscentral->set(attribute, *current))
        return;
    ttscentral->set(attribute, 0);
    const std::uint32_t minimum = ttscentral->get(attribute).value_or(0);
    ttscentral->set(attribute, allOnes);
    const std::uint32_t maximum = ttscentral->get(attribute).value_or(0);
    ttscentral->set(attribute, *current);

    // The volume bar shows bits 8 to 15 of the engine's volume.
    const auto shown = [highByte](std::uint32_t value) {
        return static_cast<int>(highByte ? (value >> 8) & 0xFF : std::min<std::uint32_t>(value, 0x7FFFFFFF));
    };
    setBarRange(which, shown(minimum), shown(maximum));
    if (!highByte)
        barState(which).frequency = std::max(1, (shown(maximum) - shown(minimum)) / 10);
    setBarPosition(which, shown(*current));
}

TrackBar& SpeechService::barState(VoiceBar which)
{
    switch (which) {
    case VoiceBar::pitch: return m_pitchtb;
    case VoiceBar::speed: return m_speedtb;
    case VoiceBar::volume: break;
    }
    return m_volumetb;
}

const TrackBar& SpeechService::bar(VoiceBar which) const
{
    return const_cast<SpeechService*>(this)->barState(which);
}

void SpeechService::setBarRange(VoiceBar which, int minimum, int maximum)
{
    TrackBar& bar = barState(which);
    bar.minimum = minimum;
    bar.maximum = std::max(minimum, maximum);
    const int before = bar.position;
    bar.position = std::clamp(bar.position, bar.minimum, bar.maximum);
    changed();
    if (bar.position != before)
        barChange(which);
}

void SpeechService::setBarPosition(VoiceBar which, int position)
{
    TrackBar& bar = barState(which);
    const int clamped = std::clamp(position, bar.minimum, bar.maximum);
    if (clamped == bar.position)
        return;
    bar.position = clamped;
    changed();
    barChange(which);
}

// The bars' change handlers: always reset and inject, speak the value only when the user
// is in the dialog.
void SpeechService::barChange(VoiceBar which)
{
    const int position = barState(which).position;
    if (ttscentral) {
        ttscentral->AudioReset();
        switch (which) {
        case VoiceBar::pitch: ttscentral->Inject("\\Pit=" + std::to_string(position) + "\\"); break;
        case VoiceBar::speed: ttscentral->Inject("\\Spd=" + std::to_string(position) + "\\"); break;
        case VoiceBar::volume: ttscentral->Inject("\\Vol=" + std::to_string(position * 256) + "\\"); break;
        }
    }
    if (active())
        speak(std::to_string(position));
}

} // namespace tavena
