#include "app/mainwindow.h"
#include "dialogs/voicedialog.h"
#include "fakes/fakespeechdispatcher.h"
#include "fakes/folderlocations.h"
#include "rundir.h"

#include <QAction>
#include <filesystem>
#include <gtest/gtest.h>

namespace tavena::test {
namespace {

// The main window and the voice dialog, made as program entry makes them.
struct SpeechWindow {
    explicit SpeechWindow(const std::string& settings)
    {
        dir.write("tavena.ini", settings);
        placeRunFiles(dir);
        window = std::make_unique<MainWindow>(places);
        window->storedprogram = [](TavCommands&) {}; // run control only; the game has its own tests
        voice = std::make_unique<VoiceDialog>(window->speech(), window->profile(), window->voiceallowed,
                                              window->languagebase, window.get());
        window->setVoiceDialog(voice.get());
    }

    TempDir dir;
    FolderLocations places{dir.file("")};
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<VoiceDialog> voice;
};

TEST(MainWindowSpeech, TheFirstStartChoosesTheDefaultVoiceAndSavesIt)
{
    SpeechWindow f("[voice]\nvoiceallowed=1\n");
    EXPECT_FALSE(f.window->speech().ready());

    f.window->StartsubmenuClick();

    EXPECT_TRUE(f.window->speech().ready());
    const Profile& profile = f.window->profile();
    EXPECT_EQ(profile.readString("Voice", "person", ""), "Slovak");
    EXPECT_EQ(profile.readInteger("Voice", "pitch", -1), 50);
    EXPECT_EQ(profile.readInteger("Voice", "speed", -1), 175);
    EXPECT_EQ(profile.readInteger("Voice", "volume", -1), 255);
}

TEST(MainWindowSpeech, StartAppliesTheSavedVoiceAndBars)
{
    SpeechWindow f("[voice]\nvoiceallowed=1\n[Voice]\nperson=czech\npitch=40\nspeed=300\nvolume=128\n");

    f.window->StartsubmenuClick();

    const SpeechService& speech = f.window->speech();
    EXPECT_EQ(speech.selectedmode->name, "Czech");
    EXPECT_EQ(speech.bar(VoiceBar::pitch).position, 40);
    EXPECT_EQ(speech.bar(VoiceBar::speed).position, 300);
    EXPECT_EQ(speech.bar(VoiceBar::volume).position, 128);
    EXPECT_EQ(speech.ttscentral->get(TtsAttribute::volume), 128u * 256);
}

TEST(MainWindowSpeech, TheDesktopVoiceToggleDecidesWhetherAnEngineIsReady)
{
    SpeechWindow f("[voice]\nvoiceallowed=1\n");
    f.window->usesapi5submenu->trigger();
    EXPECT_TRUE(f.window->speech().ready());
    EXPECT_FALSE(f.window->Voicesubmenu->isEnabled());
    f.window->usesapi5submenu->trigger();
    EXPECT_FALSE(f.window->speech().ready()) << "the next Start or Voice command selects an engine";
    EXPECT_TRUE(f.window->Voicesubmenu->isEnabled());
}

TEST(MainWindowSpeech, TheDesktopVoiceIsMadeOnlyWhenItIsChosen)
{
    {
        SpeechWindow f("[voice]\nvoiceallowed=1\n");
        EXPECT_FALSE(f.window->speech().voice5) << "start-up and the voice dialog leave it alone";
        f.window->StartsubmenuClick();
        EXPECT_FALSE(f.window->speech().voice5);
        f.window->usesapi5submenu->trigger();
        EXPECT_TRUE(f.window->speech().voice5) << "switched on";
    }
    SpeechWindow saved("[voice]\nvoiceallowed=1\n[Voice]\nSAPI5=1\n");
    EXPECT_TRUE(saved.window->speech().voice5) << "chosen in the settings";
}

TEST(MainWindowSpeech, ADesktopSpeechServiceThatNeverAnswersDoesNotHoldUpStartUp)
{
    FakeSpeechDispatcher hung({FakeSpeechDispatcher::Behaviour::neverAnswers});
    SpeechWindow f("[voice]\nvoiceallowed=1\n[Voice]\nSAPI5=1\n");
    EXPECT_TRUE(f.window->speech().voice5);
    EXPECT_TRUE(f.window->Startsubmenu->isEnabled());
}

TEST(MainWindowSpeech, WithTheDesktopVoiceStartSelectsNoEngine)
{
    SpeechWindow f("[voice]\nvoiceallowed=1\n[Voice]\nSAPI5=1\nperson=Czech\n");
    f.window->StartsubmenuClick();
    EXPECT_FALSE(f.window->speech().ttscentral);
}

} // namespace
} // namespace tavena::test
