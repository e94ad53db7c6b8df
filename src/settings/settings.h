#pragma once
// The settings operations: which keys each command reads or writes, and their defaults.

#include "settings/profile.h"

#include <optional>

namespace tavena {

// The settings that start-up reads, with the values start-up sets before reading them.
struct GeneralSettings {
    // What the user chose ("voiceallowed" in the file), and whether speech is allowed now: the
    // choice, when a selectable-voice engine is there at this start. A missing engine is never
    // written, so one start without it does not silence every later one.
    bool voicechosen = true;
    bool voiceallowed = false;
    bool soundsenabled = true;
    int sndvolume = 0;
    bool braillekeys = false;
    bool sapi5 = false;
};

// "language"; a number that names no language of the string table gives the default, Czech.
int loadlanguage(const Profile& profile);
// The number "language" holds when it names no language (start-up says so), else nullopt.
std::optional<int> unknownlanguage(const Profile& profile);
void savelanguage(Profile& profile, int languagebase);

// On the first start (no file) only "voiceallowed" is written, as chosen; that creates the file.
void loadsettings(Profile& profile, GeneralSettings& settings, bool voiceEngineExists);
void savesettings(Profile& profile, const GeneralSettings& settings);
void savesapi5(Profile& profile, bool on);

// Whether the Braille display is used (the environment dialog); on unless switched off.
bool loadbrailledisplay(const Profile& profile);
void savebrailledisplay(Profile& profile, bool on);
// Whether each run keeps a transcript (environment dialog); off unless saved on.
bool loadtranscript(const Profile& profile);
void savetranscript(Profile& profile, bool on);

// The listing file opened last (its path in UTF-8, as the file system names it); empty for none.
std::string loadlastprogram(const Profile& profile);
void savelastprogram(Profile& profile, const std::string& path);

// The voice dialog reads whether speech is allowed when it is created.
bool loadvoiceallowed(const Profile& profile);

// Whether the program has told the user how to keep a screen reader from speaking over it.
bool loadscreenreadertold(const Profile& profile);
void savescreenreadertold(Profile& profile);

} // namespace tavena
