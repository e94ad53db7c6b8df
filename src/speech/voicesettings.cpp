#include "speech/voicesettings.h"

#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"
#include "speech/lettercase.h"
#include "speech/speechservice.h"

#include <algorithm>

namespace tavena {
namespace {

constexpr const char* kSection = "Voice";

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

} // namespace tavena
