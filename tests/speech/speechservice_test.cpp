#include "fakes/fakesounds.h"
#include "speech/lettercase.h"
#include "speech/mockengine.h"
#include "speech/scriptedhost.h"
#include "speech/speechservice.h"
#include "runtime/tavcommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavena::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SpeechServiceTest : public ::testing::Test {
protected:
    ScriptedHost host;
    bool voiceallowed = true;
    bool usesapi5 = false;
    MockEnum* engines = nullptr;
    std::vector<std::string> desktop;
    int desktopVoicesMade = 0;
    SpeechService speech{host, voiceallowed, usesapi5, mockEngines(engines), [this] {
                             ++desktopVoicesMade;
                             return std::make_unique<MockDesktopVoice>(desktop);
                         }};

    // Start-up, the dialog's creation and a first selection, as before a run.
    void makeReady()
    {
        speech.initspeech();
        speech.fillvoicelist();
        speech.selectengine();
        engines->log.clear();
    }
};

TEST_F(SpeechServiceTest, SpeakWaitsUntilTheEngineHasSpokenTheText)
{
    makeReady();
    engines->holdAudio = true;
    bool endedBeforeReturn = false;
    host.events.push_back([&] {
        engines->central->finish();
        endedBeforeReturn = true;
    });

    speech.speak("ahoj");

    EXPECT_TRUE(endedBeforeReturn);
    EXPECT_FALSE(host.stuck);
    EXPECT_THAT(engines->log, ElementsAre("text ahoj"));
}

TEST_F(SpeechServiceTest, StopDuringTheWaitEndsSpeak)
{
    makeReady();
    engines->holdAudio = true;
    host.events.push_back([&] { speech.stopspeech(); });

    speech.speak("dlhý text");

    EXPECT_FALSE(host.stuck);
    EXPECT_FALSE(speech.sapi4speaking);
    EXPECT_THAT(engines->log, ElementsAre("text dlhý text", "reset"));
}

TEST_F(SpeechServiceTest, SpeakWithTheDesktopVoiceWaitsForItsEndStream)
{
    makeReady();
    usesapi5 = true;
    host.events.push_back([&] { speech.voice5->EndStream(); });

    speech.speak("ahoj");

    EXPECT_FALSE(host.stuck);
    EXPECT_THAT(desktop, ElementsAre("desktop 1 ahoj"));
    EXPECT_THAT(engines->log, IsEmpty());
}

TEST_F(SpeechServiceTest, TheDesktopVoiceIsMadeOnceAndOnlyWhenItIsUsed)
{
    makeReady();
    speech.echokeyname = [](unsigned char key) { return std::string(1, static_cast<char>(key)); };
    speech.speak("a");
    speech.speaknowait("b");
    speech.speakchar('c');
    EXPECT_EQ(desktopVoicesMade, 0) << "the selectable-voice engine speaks";

    usesapi5 = true;
    speech.speaknowait("d");
    speech.speakchar('e');
    speech.connectDesktopVoice();
    EXPECT_EQ(desktopVoicesMade, 1);
    EXPECT_THAT(desktop, ElementsAre("desktop 1 d", "desktop 9 e"));
}

TEST(SpeechServiceWithoutDesktopService, AsksForTheDesktopVoiceOnlyOnce)
{
    ScriptedHost host;
    bool voiceallowed = true;
    bool usesapi5 = true;
    int asked = 0;
    SpeechService speech{host, voiceallowed, usesapi5, nullptr, [&asked]() -> std::unique_ptr<DesktopVoice> {
                             ++asked;
                             throw std::runtime_error("no speech service");
                         }};

    speech.speak("a");
    speech.speaknowait("b");
    speech.stopspeech();

    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(host.stuck) << "speaking with no desktop voice does not wait";
}

struct Gate {
    const char* name;
    bool usesapi5;
    bool voiceallowed;
    std::string text;
    std::vector<std::string> engine;
    std::vector<std::string> desktop;
};

class SpeakGateTest : public SpeechServiceTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(SpeakGateTest, GoesToTheRightEngineOrNowhere)
{
    makeReady();
    const Gate& gate = GetParam();
    usesapi5 = gate.usesapi5;
    voiceallowed = gate.voiceallowed;
    host.events.push_back([&] { speech.voice5->EndStream(); });

    speech.speak(gate.text);
    speech.speaknowait(gate.text);

    EXPECT_EQ(engines->log, gate.engine);
    EXPECT_EQ(desktop, gate.desktop);
}

INSTANTIATE_TEST_SUITE_P(
    Speech, SpeakGateTest,
    ::testing::Values(Gate{"engine", false, true, "a", {"text a", "text a"}, {}},
                      Gate{"engineEmpty", false, true, "", {}, {}},
                      Gate{"engineNotAllowed", false, false, "a", {}, {}},
                      Gate{"desktopSpeaksEvenWhenNotAllowed", true, false, "a", {}, {"desktop 1 a", "desktop 1 a"}},
                      // speaknowait hands even an empty text to the desktop voice; speak does not.
                      Gate{"desktopEmpty", true, true, "", {}, {"desktop 1 "}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SpeechServiceTest, SpeakWithoutASelectedEngineReturnsAtOnce)
{
    speech.initspeech();
    speech.speak("ahoj");
    EXPECT_EQ(host.waits, 0);
}

struct Char {
    const char* name;
    unsigned char character;
    std::string echoName;
    bool cue;
};

class SpeakCharTest : public SpeechServiceTest, public ::testing::WithParamInterface<Char> {};

TEST_P(SpeakCharTest, CapitalsGetTheCueBeforeTheirName)
{
    makeReady();
    FakeSounds sounds;
    int languagebase = 2000;
    TavCommands machine(host, speech, sounds, languagebase);
    speech.setMachine(&machine);
    const Char& c = GetParam();
    speech.echokeyname = [&c](unsigned char key) { return key == c.character ? c.echoName : std::string(); };

    speech.speakchar(c.character);

    // Note 2000 on wave set 1: the first channel's wave at 2000 × 64 Hz.
    const bool cued = std::find(sounds.log.begin(), sounds.log.end(), "snd11 freq 128000") != sounds.log.end();
    EXPECT_EQ(cued, c.cue);
    if (c.echoName.empty())
        EXPECT_THAT(engines->log, IsEmpty());
    else
        EXPECT_THAT(engines->log, ElementsAre("text " + c.echoName));
}

INSTANTIATE_TEST_SUITE_P(Speech, SpeakCharTest,
                         ::testing::Values(Char{"capitalAacute", 0xC1, "veľké á", true},
                                           Char{"smallAacute", 0xE1, "á", false},
                                           Char{"digit", '1', "jedna", false},
                                           Char{"sectionSign", 0xA7, "paragraf", false},
                                           Char{"capitalWithoutName", 'B', "", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SpeechServiceTest, SpeakCharIsSilentUntilAnEngineIsReadyAndForCodeZero)
{
    speech.initspeech();
    speech.echokeyname = [](unsigned char) { return std::string("meno"); };
    speech.speakchar('a');
    makeReady();
    speech.speakchar(0);
    EXPECT_THAT(engines->log, IsEmpty());
}

TEST_F(SpeechServiceTest, SpeakCharWithTheDesktopVoiceDoesNotWait)
{
    makeReady();
    usesapi5 = true;
    speech.echokeyname = [](unsigned char) { return std::string("a"); };
    speech.speakchar('a');
    EXPECT_THAT(desktop, ElementsAre("desktop 9 a"));
    EXPECT_EQ(host.waits, 0);
}

TEST_F(SpeechServiceTest, StopWithTheDesktopVoicePurges)
{
    makeReady();
    usesapi5 = true;
    speech.stopspeech();
    EXPECT_THAT(desktop, ElementsAre("desktop 2 "));
}

struct Pitch {
    const char* name;
    double x;
    bool usesapi5;
    bool ready;
    std::vector<std::string> engine;
};

class PitchTest : public SpeechServiceTest, public ::testing::WithParamInterface<Pitch> {};

TEST_P(PitchTest, ThePitchStatementResetsAndInjects)
{
    makeReady();
    FakeSounds sounds;
    int languagebase = 2000;
    TavCommands machine(host, speech, sounds, languagebase);
    const Pitch& p = GetParam();
    usesapi5 = p.usesapi5;
    speech.speechready = p.ready;

    machine.setpitch(p.x);

    EXPECT_EQ(engines->log, p.engine);
}

INSTANTIATE_TEST_SUITE_P(Speech, PitchTest,
                         ::testing::Values(Pitch{"above100", 120, false, true, {"reset", "inject \\Pit=0\\"}},
                                           Pitch{"dialogue", 58, false, true, {"reset", "inject \\Pit=42\\"}},
                                           Pitch{"desktopVoice", 58, true, true, {}},
                                           Pitch{"notReady", 58, false, false, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SpeechServiceTest, FillVoiceListPrefersJakubElseTheFirst)
{
    speech.initspeech();
    speech.fillvoicelist();
    EXPECT_EQ(speech.voicelistIndex, 0);
    EXPECT_EQ(speech.selectedmode->id, "id-Slovak");

    engines->names = {"Anna", "jakub", "Jakub"};
    speech.fillvoicelist();
    EXPECT_EQ(speech.voicelistIndex, 2);
    EXPECT_EQ(speech.selectedmode->id, "id-Jakub");
    EXPECT_THAT(engines->log, IsEmpty()) << "choosing a voice changes no engine";
}

TEST_F(SpeechServiceTest, SelectEngineProbesTheRangesOntoTheBars)
{
    speech.initspeech();
    speech.fillvoicelist();
    speech.selectengine();

    EXPECT_TRUE(speech.speechready);
    const TrackBar& pitch = speech.bar(VoiceBar::pitch);
    const TrackBar& speed = speech.bar(VoiceBar::speed);
    const TrackBar& volume = speech.bar(VoiceBar::volume);
    EXPECT_EQ((std::vector<int>{pitch.minimum, pitch.maximum, pitch.position, pitch.frequency}),
              (std::vector<int>{0, 100, 50, 10}));
    EXPECT_EQ((std::vector<int>{speed.minimum, speed.maximum, speed.position, speed.frequency}),
              (std::vector<int>{80, 450, 175, 37}));
    EXPECT_EQ((std::vector<int>{volume.minimum, volume.maximum, volume.position}), (std::vector<int>{0, 255, 255}));
    EXPECT_TRUE(pitch.enabled && speed.enabled && volume.enabled);
    // The probes leave the engine at its own values, and every bar's change reached it.
    EXPECT_EQ(engines->central->get(TtsAttribute::speed), 175u);
    EXPECT_EQ(engines->log.back(), "inject \\Vol=65280\\");
}

TEST_F(SpeechServiceTest, AnAttributeTheEngineLacksLeavesItsBarAloneButEnabled)
{
    speech.initspeech();
    engines->ranges.erase(TtsAttribute::pitch);
    speech.fillvoicelist();
    speech.selectengine();
    const TrackBar& pitch = speech.bar(VoiceBar::pitch);
    EXPECT_EQ((std::vector<int>{pitch.minimum, pitch.maximum, pitch.position}), (std::vector<int>{0, 10, 0}));
    EXPECT_TRUE(pitch.enabled);
}

TEST_F(SpeechServiceTest, BarChangesResetInjectAndSpeakOnlyInTheActiveDialog)
{
    makeReady();
    bool active = false;
    speech.dialogActive = [&active] { return active; };

    speech.setBarPosition(VoiceBar::speed, 200);
    active = true;
    speech.setBarPosition(VoiceBar::volume, 255); // unchanged: no handler
    speech.setBarPosition(VoiceBar::volume, 100);
    speech.setBarPosition(VoiceBar::pitch, 500); // clamped to the range

    EXPECT_THAT(engines->log, ElementsAre("reset", "inject \\Spd=200\\", "reset", "inject \\Vol=25600\\", "text 100",
                                          "reset", "inject \\Pit=100\\", "text 100"));
}

TEST_F(SpeechServiceTest, ChoosingAVoiceInTheActiveDialogSpeaksItsName)
{
    makeReady();
    speech.dialogActive = [] { return true; };
    speech.voicelistIndex = 1;
    speech.voicelistClick();
    EXPECT_EQ(speech.selectedmode->id, "id-Czech");
    EXPECT_THAT(engines->log, ElementsAre("reset", "text Czech"));
}

TEST(LetterCase, CapitalsOfEveryPageAndNothingElse)
{
    const std::string_view w1250 = cpletters[kWindows1250];
    for (size_t i = 0; i + 1 < w1250.size(); ++i)
        EXPECT_EQ(isupperletter(static_cast<unsigned char>(w1250[i]), kWindows1250), i % 2 == 1) << i;
    EXPECT_FALSE(isupperletter(0xA7, kWindows1250));
    for (int c = 0; c < 128; ++c)
        EXPECT_EQ(isupperletter(static_cast<unsigned char>(c), kWindows1250), c >= 'A' && c <= 'Z') << c;
    EXPECT_TRUE(isupperletter(0xAC, 1));  // Č in code page 852
    EXPECT_FALSE(isupperletter(0xC1, 4)); // á in KOI8-CS, Á in Windows-1250
    EXPECT_FALSE(isupperletter(0xC1, 8));
    EXPECT_EQ(tolowerletter(0xC8), 0xE8); // Č č
    EXPECT_EQ(tolowerletter('Q'), 'q');
    EXPECT_EQ(tolowerletter(0xA7), 0xA7);
}

} // namespace
} // namespace tavena::test
