#pragma once
// The settings operations: which keys each command reads or writes, and their defaults.

#include "settings/profile.h"

namespace tavena {

// The settings that start-up reads, with the values start-up sets before reading them.
struct GeneralSettings {
    bool voiceallowed = false;
    bool soundsenabled = true;
    int sndvolume = 0;
    bool braillekeys = false;
    bool sapi5 = false;
};

int loadlanguage(const Profile& profile);
void savelanguage(Profile& profile, int languagebase);

// On the first start (no file) only "voiceallowed" is decided, from whether a selectable-voice
// engine exists, and written; that creates the file.
void loadsettings(Profile& profile, GeneralSettings& settings, bool voiceEngineExists);
void savesettings(Profile& profile, const GeneralSettings& settings);
void savesapi5(Profile& profile, bool on);

// Whether the Braille display is used (the environment dialog); on unless switched off.
bool loadbrailledisplay(const Profile& profile);
void savebrailledisplay(Profile& profile, bool on);
// Whether each run keeps a transcript (environment dialog); off unless saved on.
bool loadtranscript(const Profile& profile);
void savetranscript(Profile& profile, bool on);

// The voice dialog reads whether speech is allowed when it is created.
bool loadvoiceallowed(const Profile& profile);

// Whether the program has told the user how to keep a screen reader from speaking over it.
bool loadscreenreadertold(const Profile& profile);
void savescreenreadertold(Profile& profile);

} // namespace tavena
