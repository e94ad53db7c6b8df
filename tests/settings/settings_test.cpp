#include "settings/settings.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace tavena::test {
namespace {

// Speech is allowed when chosen and an engine is there now; a missing engine is never written.
TEST(Loadsettings, AFirstStartWritesOnlyTheVoiceChoiceNeverAMissingEngine)
{
    for (const bool engine : {true, false}) {
        TempDir dir;
        Profile profile(dir.file("tavena.ini"));
        GeneralSettings settings;
        loadsettings(profile, settings, engine);
        EXPECT_EQ(settings.voiceallowed, engine);
        EXPECT_TRUE(settings.voicechosen);
        EXPECT_TRUE(settings.soundsenabled);
        EXPECT_EQ(settings.sndvolume, 0);
        EXPECT_FALSE(settings.braillekeys);
        EXPECT_EQ(dir.read("tavena.ini"), "[voice]\r\nvoiceallowed=1\r\n");

        // The next start decides again from what is there then.
        GeneralSettings next;
        loadsettings(profile, next, true);
        EXPECT_TRUE(next.voiceallowed) << "engine at the first start: " << engine;
    }
}

TEST(Loadlanguage, ANumberThatNamesNoLanguageGivesCzechAndIsKeptInTheFile)
{
    const std::vector<std::tuple<std::string, int, std::optional<int>>> cases = {
        {"2000", 2000, std::nullopt}, {"3000", 3000, std::nullopt}, {"1500", 1000, 1500},
        {"5000", 1000, 5000},         {"-1000", 1000, -1000},        {"0", 1000, 0},
        {"x", 1000, std::nullopt /* not a number: the default, as for any key */},
    };
    for (const auto& [stored, base, unknown] : cases) {
        TempDir dir;
        dir.write("tavena.ini", "[environment]\nlanguage=" + stored + "\n");
        const Profile profile(dir.file("tavena.ini"));
        EXPECT_EQ(loadlanguage(profile), base) << stored;
        EXPECT_EQ(unknownlanguage(profile), unknown) << stored;
        EXPECT_EQ(dir.read("tavena.ini"), "[environment]\nlanguage=" + stored + "\n");
    }
}

TEST(Loadsettings, ReadsEveryKeyWithItsDefault)
{
    TempDir dir;
    dir.write("tavena.ini", "[sounds]\nsndvolume=-2550\ntavenasounds=0\n[Voice]\nSAPI5=1\n");
    Profile profile(dir.file("tavena.ini"));
    GeneralSettings settings;
    loadsettings(profile, settings, true);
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
    written.voicechosen = false;
    written.soundsenabled = false;
    written.sndvolume = -2600;
    written.braillekeys = true;
    savesettings(profile, written);
    savesapi5(profile, true);
    savelanguage(profile, 3000);

    GeneralSettings read;
    loadsettings(profile, read, true);
    EXPECT_EQ(read.voicechosen, false);
    EXPECT_EQ(read.voiceallowed, false);
    EXPECT_EQ(read.soundsenabled, false);
    EXPECT_EQ(read.sndvolume, -2600);
    EXPECT_EQ(read.braillekeys, true);
    EXPECT_EQ(read.sapi5, true) << "SAPI5 is read back as sapi5";
    EXPECT_EQ(loadlanguage(profile), 3000);
}

} // namespace
} // namespace tavena::test
