#include "settings/settings.h"

#include "locale/resourcelocalizer.h"

namespace tavena {
namespace {

constexpr int kDefaultLanguage = kCzechBase;

bool isLanguage(int base)
{
    return base % 1000 == 0 && !TResourceLocalizer::GetString(base, 0).empty();
}

int storedlanguage(const Profile& profile)
{
    return profile.readInteger("environment", "language", kDefaultLanguage);
}

} // namespace

int loadlanguage(const Profile& profile)
{
    const int base = storedlanguage(profile);
    return isLanguage(base) ? base : kDefaultLanguage;
}

std::optional<int> unknownlanguage(const Profile& profile)
{
    const int base = storedlanguage(profile);
    return isLanguage(base) ? std::nullopt : std::optional<int>(base);
}

void savelanguage(Profile& profile, int languagebase)
{
    profile.writeInteger("environment", "language", languagebase);
}

void loadsettings(Profile& profile, GeneralSettings& settings, bool voiceEngineExists)
{
    if (!profile.exists()) {
        settings.voicechosen = true;
        settings.voiceallowed = voiceEngineExists;
        profile.writeBool("voice", "voiceallowed", settings.voicechosen);
        return;
    }
    settings.voicechosen = profile.readBool("voice", "voiceallowed", true);
    settings.voiceallowed = settings.voicechosen && voiceEngineExists;
    settings.soundsenabled = profile.readBool("sounds", "tavenasounds", true);
    settings.sndvolume = profile.readInteger("sounds", "sndvolume", 0);
    settings.braillekeys = profile.readBool("keyboard", "braillekeys", false);
    settings.sapi5 = profile.readBool("Voice", "sapi5", false);
}

void savesettings(Profile& profile, const GeneralSettings& settings)
{
    profile.writeBool("voice", "voiceallowed", settings.voicechosen);
    profile.writeBool("sounds", "tavenasounds", settings.soundsenabled);
    profile.writeInteger("sounds", "sndvolume", settings.sndvolume);
    profile.writeBool("keyboard", "braillekeys", settings.braillekeys);
}

void savesapi5(Profile& profile, bool on)
{
    profile.writeBool("Voice", "SAPI5", on);
}

bool loadbrailledisplay(const Profile& profile)
{
    return profile.readBool("environment", "brailledisplay", true);
}

void savebrailledisplay(Profile& profile, bool on)
{
    profile.writeBool("environment", "brailledisplay", on);
}

bool loadtranscript(const Profile& profile)
{
    return profile.readBool("environment", "transcript", false);
}

void savetranscript(Profile& profile, bool on)
{
    profile.writeBool("environment", "transcript", on);
}

std::string loadlastprogram(const Profile& profile)
{
    return profile.readString("programs", "last", "");
}

void savelastprogram(Profile& profile, const std::string& path)
{
    profile.writeString("programs", "last", path);
}

bool loadvoiceallowed(const Profile& profile)
{
    return profile.readBool("voice", "voiceallowed", true);
}

bool loadscreenreadertold(const Profile& profile)
{
    return profile.readBool("environment", "screenreadertold", false);
}

void savescreenreadertold(Profile& profile)
{
    profile.writeBool("environment", "screenreadertold", true);
}

} // namespace tavena
