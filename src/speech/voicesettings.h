#pragma once
// The chosen voice and its pitch, speed and volume in the settings file, section "Voice";
// beside them the desktop voice's rate and volume, once the user has changed them.

#include "settings/profile.h"

#include <functional>
#include <string>

namespace tavena {

class DesktopVoice;
class SpeechService;

// What happens when the saved voice is not installed: the message is shown, then the
// program ends. Tests record both instead.
struct MissingVoiceHandler {
    std::function<void(const std::string& message)> showMessage;
    std::function<void()> endProgram;
};

// Selects the saved voice, its engine and the saved bar positions; nothing when the voice is
// not allowed or none is saved.
void loadvoicesettings(const Profile& profile, SpeechService& speech, bool voiceallowed, int languagebase,
                       const MissingVoiceHandler& missing);
// Writes the selected voice and the bar positions; nothing without a selected voice.
void savevoicesettings(Profile& profile, const SpeechService& speech);

} // namespace tavena

namespace tavena {

// The saved rate and volume of the desktop voice; a value not saved, or not a number, leaves
// the desktop's own.
void loaddesktopvoicesettings(const Profile& profile, DesktopVoice& voice);
void savedesktopvoicesettings(Profile& profile, const DesktopVoice& voice);

} // namespace tavena
