#include "settings/settings.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace tavena::test {
namespace {

TEST(Loadsettings, AFirstStartWritesOnlyWhetherSpeechIsAllowed)
{
    for (const bool engine : {true, false}) {
        TempDir dir;
        Profile profile(dir.file("tavena.ini"));
        GeneralSettings settings;
        loadsettings(profile, settings, engine);
        EXPECT_EQ(settings.voiceallowed, engine);
        EXPECT_TRUE(settings.soundsenabled);
        EXPECT_EQ(settings.sndvolume, 0);
        EXPECT_FALSE(settings.braillekeys);
        EXPECT_EQ(dir.read("tavena.ini"), std::string("[voice]\r\nvoiceallowed=") + (engine ? "1" : "0") + "\r\n");
    }
}

TEST(Loadsettings, ReadsEveryKeyWithItsDefault)
{
    TempDir dir;
    dir.write("tavena.ini", "[sounds]\nsndvolume=-2550\ntavenasounds=0\n[Voice]\nSAPI5=1\n");
    Profile profile(dir.file("tavena.ini"));
    GeneralSettings settings;
    loadsettings(profile, settings, false);
    EXPECT_TRUE(settings.voiceallowed) << "an existing file without the key allows speech";
    EXPECT_FALSE(settings.soundsenabled);
    EXPECT_EQ(settings.sndvolume, -2550);
    EXPECT_FALSE(settings.braillekeys);
    EXPECT_TRUE(settings.sapi5);
}

TEST(Settings, WrittenValuesAreReadBack)
{
    TempDir dir;
    Profile profile(dir.file("tavena.ini"));
    GeneralSettings written;
    written.voiceallowed = true;
    written.soundsenabled = false;
    written.sndvolume = -2600;
    written.braillekeys = true;
    savesettings(profile, written);
    savesapi5(profile, true);
    savelanguage(profile, 3000);

    GeneralSettings read;
    loadsettings(profile, read, false);
    EXPECT_EQ(read.voiceallowed, true);
    EXPECT_EQ(read.soundsenabled, false);
    EXPECT_EQ(read.sndvolume, -2600);
    EXPECT_EQ(read.braillekeys, true);
    EXPECT_EQ(read.sapi5, true) << "SAPI5 is read back as sapi5";
    EXPECT_EQ(loadlanguage(profile), 3000);
}

} // namespace
} // namespace tavena::test
