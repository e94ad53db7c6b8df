#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"
#include "speech/mockengine.h"
#include "speech/scriptedhost.h"
#include "speech/speechservice.h"
#include "speech/voicesettings.h"
#include "tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


namespace tavena::test {
namespace {

class VoiceSettingsTest : public ::testing::Test {
protected:
    VoiceSettingsTest()
    {
        speech.initspeech();
        engines->names = {"Slovak", "Czech", "\xC8" "esk\xFD hlas"};
        speech.fillvoicelist();
    }
    void writeFile(const std::string& text) { dir.write("tavena.ini", text); }
    void load()
    {
        loadvoicesettings(profile, speech, voiceallowed, 2000,
                          {[this](const std::string& text) { messages.push_back(text); }, [this] { ++endings; }});
    }

    TempDir dir;
    Profile profile{dir.file("tavena.ini")};
    ScriptedHost host;
    bool voiceallowed = true;
    bool usesapi5 = false;
    MockEnum* engines = nullptr;
    SpeechService speech{host, voiceallowed, usesapi5, mockEngines(engines),
                         nullptr};
    std::vector<std::string> messages;
    int endings = 0;
};

TEST_F(VoiceSettingsTest, AVoiceThatIsNoLongerInstalledIsReportedAndEndsTheProgram)
{
    writeFile("[Voice]\nperson=Jakub\npitch=40\n");
    load();
    EXPECT_THAT(messages, ::testing::ElementsAre(TResourceLocalizer::GetString(2000, sid::CannotFindVoice) + " Jakub"));
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(speech.speechready);
    EXPECT_EQ(speech.bar(VoiceBar::pitch).position, 0);
}

TEST_F(VoiceSettingsTest, LoadSelectsTheSavedVoiceIgnoringLetterCaseAndSetsTheBars)
{
    writeFile("[voice]\nPERSON=\xC8" "ESK\xDD HLAS\npitch=40\nspeed=500\n");
    load();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(speech.voicelistIndex, 2);
    ASSERT_TRUE(speech.speechready);
    EXPECT_EQ(engines->log.front(), "select id-\xC8" "esk\xFD hlas");
    EXPECT_EQ(speech.bar(VoiceBar::pitch).position, 40);
    EXPECT_EQ(speech.bar(VoiceBar::speed).position, 450) << "clamped to the engine's range";
    EXPECT_EQ(speech.bar(VoiceBar::volume).position, 255) << "the default volume";
    // Pitch, then speed, then volume reach the engine after the selection's own values.
    const std::vector<std::string> tail(engines->log.end() - 4, engines->log.end());
    EXPECT_THAT(tail, ::testing::ElementsAre("reset", "inject \\Pit=40\\", "reset", "inject \\Spd=450\\"));
}

TEST_F(VoiceSettingsTest, NothingHappensWhenVoiceIsNotAllowedOrNoneIsSaved)
{
    writeFile("[Voice]\nperson=Nobody\n");
    voiceallowed = false;
    load();
    writeFile("[Voice]\npitch=40\n");
    voiceallowed = true;
    load();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(speech.speechready);
    EXPECT_TRUE(engines->log.empty());
}

TEST_F(VoiceSettingsTest, SaveWritesTheVoiceAndBarsThatLoadReadsBack)
{
    speech.voicelistIndex = 1;
    speech.voicelistClick();
    speech.selectengine();
    speech.setBarPosition(VoiceBar::pitch, 33);
    savevoicesettings(profile, speech);

    EXPECT_EQ(profile.readString("Voice", "person", ""), "Czech");
    EXPECT_EQ(profile.readInteger("Voice", "pitch", -1), 33);
    EXPECT_EQ(profile.readInteger("Voice", "speed", -1), 175);
    EXPECT_EQ(profile.readInteger("Voice", "volume", -1), 255);
}

TEST_F(VoiceSettingsTest, SaveWithoutASelectedVoiceWritesNothing)
{
    speech.voicelistIndex = -1;
    savevoicesettings(profile, speech);
    EXPECT_FALSE(profile.exists());
}

// The desktop voice's own keys: only saved values are set, and the voice clamps them.
TEST_F(VoiceSettingsTest, TheDesktopVoiceGetsOnlyTheRateAndVolumeThatWereSaved)
{
    struct Case {
        const char* file;
        std::vector<std::string> set;
    };
    const Case cases[] = {
        {"[Voice]\nspeed=300\nvolume=10\n", {}},
        {"[voice]\nDesktopSpeed=-40\ndesktopvolume=$80\n", {"desktop rate -40", "desktop volume 128"}},
        {"[Voice]\ndesktopspeed=fast\ndesktopvolume=999\n", {"desktop volume 255"}},
    };
    for (const Case& c : cases) {
        writeFile(c.file);
        std::vector<std::string> log;
        MockDesktopVoice voice(log);
        loaddesktopvoicesettings(profile, voice);
        EXPECT_EQ(log, c.set) << c.file;
    }
}

TEST_F(VoiceSettingsTest, TheDesktopVoiceSettingsSaveBesideTheSelectableVoiceAndReadBack)
{
    writeFile("[Voice]\nperson=Czech\nspeed=300\n");
    std::vector<std::string> log;
    MockDesktopVoice voice(log);
    voice.setRate(-20);
    voice.setVolume(102);
    savedesktopvoicesettings(profile, voice);

    EXPECT_EQ(profile.readString("Voice", "person", ""), "Czech");
    EXPECT_EQ(profile.readInteger("Voice", "speed", -1), 300);
    MockDesktopVoice reread(log);
    loaddesktopvoicesettings(profile, reread);
    EXPECT_EQ(reread.rate(), -20);
    EXPECT_EQ(reread.volume(), 102);
}

} // namespace
} // namespace tavena::test
