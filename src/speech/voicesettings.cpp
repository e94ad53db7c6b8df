#include "speech/voicesettings.h"

#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"
#include "speech/desktopvoice.h"
#include "speech/lettercase.h"
#include "speech/speechservice.h"

#include <algorithm>
#include <optional>

namespace tavena {
namespace {

constexpr const char* kSection = "Voice";
constexpr const char* kDesktopSpeed = "desktopspeed";
constexpr const char* kDesktopVolume = "desktopvolume";

std::optional<int> savedInteger(const Profile& profile, const char* key)
{
    int value = 0;
    if (!parseProfileInteger(profile.readString(kSection, key, ""), value))
        return std::nullopt;
    return value;
}

} // namespace

void loadvoicesettings(const Profile& profile, SpeechService& speech, bool voiceallowed, int languagebase,
                       const MissingVoiceHandler& missing)
{
    if (!voiceallowed)
        return;
    const std::string person = profile.readString(kSection, "person", "");
    if (person.empty())
        return;
    const auto found = std::find_if(speech.voicelist.begin(), speech.voicelist.end(),
                                    [&person](const std::string& name) { return sameIgnoringCase(name, person); });
    if (found == speech.voicelist.end()) {
        if (missing.showMessage)
            missing.showMessage(TResourceLocalizer::GetString(languagebase, sid::CannotFindVoice) + " " + person);
        if (missing.endProgram)
            missing.endProgram();
        return;
    }
    speech.voicelistIndex = static_cast<int>(found - speech.voicelist.begin());
    speech.voicelistClick();
    speech.selectengine();
    speech.setBarPosition(VoiceBar::pitch, profile.readInteger(kSection, "pitch", 0));
    speech.setBarPosition(VoiceBar::speed, profile.readInteger(kSection, "speed", 0));
    speech.setBarPosition(VoiceBar::volume, profile.readInteger(kSection, "volume", 255));
}

void savevoicesettings(Profile& profile, const SpeechService& speech)
{
    if (speech.voicelistIndex < 0 || speech.voicelistIndex >= static_cast<int>(speech.voicelist.size()))
        return;
    profile.writeString(kSection, "person", speech.voicelist[static_cast<size_t>(speech.voicelistIndex)]);
    profile.writeInteger(kSection, "pitch", speech.bar(VoiceBar::pitch).position);
    profile.writeInteger(kSection, "speed", speech.bar(VoiceBar::speed).position);
    profile.writeInteger(kSection, "volume", speech.bar(VoiceBar::volume).position);
}

void loaddesktopvoicesettings(const Profile& profile, DesktopVoice& voice)
{
    if (const std::optional<int> rate = savedInteger(profile, kDesktopSpeed))
        voice.setRate(*rate);
    if (const std::optional<int> volume = savedInteger(profile, kDesktopVolume))
        voice.setVolume(*volume);
}

void savedesktopvoicesettings(Profile& profile, const DesktopVoice& voice)
{
    profile.writeInteger(kSection, kDesktopSpeed, voice.rate());
    profile.writeInteger(kSection, kDesktopVolume, voice.volume());
}

} // namespace tavena
