// What goes wrong at start-up is told once, in the interface language, and costs the user
// nothing: an unknown language, a voice that cannot start, no sound device, an unreadable
// memory image.

#include "app/mainwindow.h"
#include "dialogs/environmentdialog.h"
#include "dialogs/onmodal.h"
#include "fakes/fakespeechdispatcher.h"
#include "fakes/folderlocations.h"
#include "rundir.h"
#include "speech/mockengine.h"
#include "speech/speecherror.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <unistd.h>

namespace tavena::test {
namespace {

// These tests run on a machine with a sound device, OpenAL's null output, chosen before
// anything opens OpenAL; the one test without a device takes it away in a fresh process.
const bool kSoundDevice = ::setenv("ALSOFT_DRIVERS", "null", 1) == 0;

using EnumFactory = SpeechService::EnumFactory;

const EnumFactory kNoEngine = [] { return std::unique_ptr<TtsEnum>(); };
const EnumFactory kEngineWithoutData = []() -> std::unique_ptr<TtsEnum> {
    throw SpeechError("eSpeak NG initialisation: no such data folder");
};

struct Start {
    // settings: the file's text; nullopt for a first start, without the file.
    explicit Start(const std::optional<std::string>& settings, const EnumFactory& engines = kNoEngine)
    {
        if (settings)
            dir.write("tavena.ini", *settings);
        placeRunFiles(dir);
        window = std::make_unique<MainWindow>(places, engines);
        window->storedprogram = [](TavCommands&) {};
        window->messageBoxHook = [this](const QString& text) { messages << text; };
    }
    // The window appears and the event loop turns: what start-up found is told now.
    void turn() const
    {
        window->show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    TempDir dir;
    FolderLocations places{dir.file("")};
    std::unique_ptr<MainWindow> window;
    QStringList messages;
};

TEST(StartupFaults, AnUnknownLanguageFallsBackToCzechSaysSoAndStaysInTheFile)
{
    ASSERT_TRUE(kSoundDevice);
    Start s("[environment]\nlanguage=1500\n");
    EXPECT_EQ(s.window->languagebase, 1000);
    EXPECT_EQ(s.window->Startsubmenu->text(), "&Spustit");
    s.turn();
    s.turn();
    EXPECT_EQ(s.messages, QStringList{"Soubor nastavení uvádí neznámý jazyk číslo 1500. Použije se čeština."});

    // Confirming the environment dialog without picking a language writes nothing.
    EnvironmentDialog environment(s.window->profile(), s.window->languagebase, s.window.get());
    s.window->setSettingsDialogs(&environment, nullptr);
    const OnModal onModal([&](QDialog*) { environment.okbitbtn->click(); });
    s.window->environmentsubmenuClick();
    EXPECT_EQ(s.dir.read("tavena.ini"), "[environment]\nlanguage=1500\n");
}

TEST(StartupFaults, AVoiceThatCannotStartIsToldOnceWithTheReasonAndMarksTheTitle)
{
    struct Case {
        std::string language;
        QString message;
        QString title;
    };
    const std::vector<Case> cases = {
        {"2000", "The eSpeak NG voice cannot start: eSpeak NG initialisation: no such data folder.", "(no voice)"},
        {"3000", "Hlas eSpeak NG nie je možné spustiť: eSpeak NG initialisation: no such data folder.",
         "(bez hlasu)"},
    };
    for (const Case& c : cases) {
        Start s("[environment]\nlanguage=" + c.language + "\n", kEngineWithoutData);
        EXPECT_TRUE(s.window->windowTitle().endsWith(" - Tavena Basic Interpreter " + c.title)
                    || s.window->windowTitle().endsWith(" - Prekladač Tavena Basicu " + c.title))
            << s.window->windowTitle().toStdString();
        s.turn();
        s.window->StartsubmenuClick();
        s.turn();
        EXPECT_EQ(s.messages, QStringList{c.message}) << c.language;
        EXPECT_FALSE(s.window->voiceallowed);
        EXPECT_TRUE(s.window->voicechosen);
    }
}

// One start without the engine does not silence the next: the choice in the file stays.
TEST(StartupFaults, AMissingVoiceEngineIsNeverWrittenToTheSettings)
{
    Start first(std::nullopt, kEngineWithoutData);
    first.window->braillekeyboarditem->trigger(); // saves every general setting
    EXPECT_FALSE(first.window->voiceallowed);
    const Profile profile(first.dir.file("tavena.ini"));
    EXPECT_TRUE(profile.readBool("voice", "voiceallowed", false));
    EXPECT_TRUE(profile.readBool("keyboard", "braillekeys", false));
}

TEST(StartupFaults, AnUnreadableMemoryImageIsToldOnceAndNeverSavedOver)
{
    TempDir dir;
    placeRunFiles(dir);
    dir.write("tavena.ini", "[environment]\nlanguage=2000\n");
    std::filesystem::create_directory(dir.file("ram.dat"));
    QStringList messages;
    {
        const FolderLocations places(dir.file(""));
        MainWindow window(places, kNoEngine);
        window.messageBoxHook = [&](const QString& text) { messages << text; };
        window.show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        window.close(); // the end saves the memory image
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Unable to read " + QString::fromStdString(dir.file("ram.dat")) + ": Is a directory.\n"))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith("the machine's memory will not be saved over this file."));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("ram.dat")));
}

// The desktop voice connects in the background: that no service answers is known only later,
// before the window is up or after it. Either way it is told once, with the other notices when
// they are still to be told, and the title keeps it. (A hung service leaves its reader thread
// holding a stream lock for the life of the process: that case has a process of its own below.)
TEST(StartupFaults, TheDesktopVoiceWithoutASpeechServiceIsToldInABox)
{
    struct Case {
        const char* name;
        std::string language;
        bool knownBeforeTheWindowIsUp;
        QStringList messages;
        QString title;
    };
    const QString absent = "The system voice is not available, because no speech service answers.";
    const std::vector<Case> cases = {
        {"absent", "2000", false, {absent}, "(no voice)"},
        {"absent, known before the window is up, beside an unknown language", "1500", true,
         {"Soubor nastavení uvádí neznámý jazyk číslo 1500. Použije se čeština.\n"
          "Hlas systému není k dispozici, protože žádná hlasová služba neodpovídá."},
         "(bez hlasu)"},
    };
    for (const Case& c : cases) {
        Start s("[environment]\nlanguage=" + c.language + "\n[Voice]\nSAPI5=1\n");
        const DesktopVoice* voice = s.window->speech().voice5.get();
        ASSERT_TRUE(voice);
        if (c.knownBeforeTheWindowIsUp) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return s.window->windowTitle().endsWith(c.title); }, 30000)) << c.name;
            EXPECT_TRUE(s.messages.isEmpty()) << c.name;
        }
        s.turn();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !s.messages.isEmpty(); }, 30000)) << c.name;
        EXPECT_FALSE(voice->working()) << c.name;
        EXPECT_TRUE(s.window->windowTitle().endsWith(c.title)) << c.name << ": " << s.window->windowTitle().toStdString();

        // The mark goes with the silent voice, and comes back with it; the notice is told once
        // per start.
        s.window->usesapi5submenu->trigger();
        EXPECT_FALSE(s.window->windowTitle().endsWith(c.title)) << c.name << ": " << s.window->windowTitle().toStdString();
        s.window->usesapi5submenu->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.window->windowTitle().endsWith(c.title); }, 30000)) << c.name;
        s.turn();
        EXPECT_EQ(s.messages, c.messages) << c.name;
    }
}

// Without its service the desktop voice is silent, and so is a screen reader speaking through
// the same service: the embedded voice tells it, in the voice saved for it, else its default one.
TEST(StartupFaults, TheDesktopVoiceWithoutASpeechServiceIsSpokenByTheEmbeddedVoice)
{
    struct Case {
        std::string savedVoice;
        std::string selected;
    };
    for (const Case& c : std::vector<Case>{{"English", "select id-English"}, {"", "select id-Slovak"}}) {
        MockEnum* engine = nullptr;
        Start s("[environment]\nlanguage=2000\n[voice]\nvoiceallowed=1\n[Voice]\nSAPI5=1\nperson=" + c.savedVoice
                    + "\n",
                mockEngines(engine));
        ASSERT_TRUE(engine);
        s.turn();
        const std::string notice = "text The system voice is not available, because no speech service answers.";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !engine->log.empty() && engine->log.back() == notice; }, 30000))
            << c.savedVoice;
        EXPECT_EQ(std::count(engine->log.begin(), engine->log.end(), c.selected), 1) << c.savedVoice;
        EXPECT_TRUE(s.messages.isEmpty());
        EXPECT_TRUE(s.window->windowTitle().endsWith("(no voice)"));
    }
}

// Without a sound device nothing can speak: the box tells it and the title keeps saying it.
// A fresh process, so that OpenAL finds no output from its very start.
TEST(StartupFaultsDeathTest, NoSoundDeviceIsToldInABoxAndTheTitle)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
            Start s("[environment]\nlanguage=2000\n");
            s.turn();
            const bool told = s.messages
                == QStringList{"No sound device is available, so Tavena can neither speak nor play its sounds."};
            const bool titled = s.window->windowTitle().endsWith("(silent)");
            std::_Exit(told && titled ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A speech-dispatcher that accepts and never answers, with the desktop voice chosen: the window
// opens while the connection hangs, the box tells it once the service is given up, a run still
// speaks (the text counts as spoken), and both ways out end the process. Each in a fresh
// process, so that a hang ends in the watchdog's alarm instead of holding the test run.
TEST(StartupFaultsDeathTest, AHungSpeechServiceHoldsNeitherTheWindowNorTheEnd)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Ending {
        const char* name;
        std::function<void(std::unique_ptr<Start>&)> end; // never returns
    };
    const std::vector<Ending> endings = {
        {"ending during a run",
         [](std::unique_ptr<Start>& s) {
             MainWindow& window = *s->window;
             window.storedprogram = [&window](TavCommands& machine) {
                 machine.print("dobry den", 0);
                 window.endProcess();
             };
             window.StartsubmenuClick();
             std::_Exit(1); // the run went on after its end
         }},
        {"closing the window",
         [](std::unique_ptr<Start>& s) {
             s->window->close();
             s.reset();
             std::exit(0); // as main returns: destructors, then every stream flushed
         }},
    };
    for (const Ending& ending : endings) {
        EXPECT_EXIT(
            {
                ::alarm(120);
                FakeSpeechDispatcher hung({FakeSpeechDispatcher::Behaviour::neverAnswers});
                auto s = std::make_unique<Start>("[environment]\nlanguage=2000\n[Voice]\nSAPI5=1\n");
                s->turn();
                if (!QTest::qWaitFor([&hung] { return hung.connections() > 0; }, 60000))
                    std::_Exit(2);
                if (!QTest::qWaitFor([&s] { return !s->messages.isEmpty(); }, 60000)
                    || s->messages != QStringList{"The system voice is not available, because no speech service answers."}
                    || !s->window->windowTitle().endsWith("(no voice)"))
                    std::_Exit(3);
                ending.end(s);
            },
            ::testing::ExitedWithCode(0), "")
            << ending.name;
    }
}

} // namespace
} // namespace tavena::test
