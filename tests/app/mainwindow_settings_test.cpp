/*
 * Checks how the main window applies, saves and reports its environment and sounds settings, with
 * no selectable-voice engine present. Program builds the window with an engine factory that yields
 * nothing, builds both settings dialogs over that window, and hands them back to it so its menu
 * commands open these instances. The fixture keeps a Profile over the same tavena.ini, so a test
 * can write values before start() and read what the window saved afterwards. Each test drives a
 * modal dialog through an OnModal callback that sets controls and clicks a button, then checks the
 * window, the machine and the file.
 */
#include "app/mainwindow.h"

#include "dialogs/aboutbox.h"
#include "dialogs/environmentdialog.h"
#include "dialogs/onmodal.h"
#include "dialogs/qtext.h"
#include "dialogs/soundsdialog.h"
#include "settings/profile.h"
#include "fakes/folderlocations.h"
#include "rundir.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tavena {
namespace {

// The windows as program entry creates them, around one settings file, on a system without
// a selectable-voice engine.
struct Program {
    // The window is declared before both dialogs, so it is built first and they can take its
    // profile, language and machine; the reverse order of destruction removes the dialogs before
    // their parent window.
    explicit Program(const FileLocations& places)
        : window(places, [] { return std::unique_ptr<TtsEnum>(); })
        , environment(window.profile(), window.languagebase, &window)
        , sounds(window.languagebase, window.machine(), &window)
    {
        // Without this the window's menu commands would not open the dialogs the tests reach
        // through p.environment and p.sounds.
        window.setSettingsDialogs(&environment, &sounds);
        // An empty stored program, so a Start run does nothing beyond what the window itself does
        // around it.
        window.storedprogram = [](TavCommands&) {};
        // Texts that would go to a message box are collected here, and tests compare them whole.
        window.messageBoxHook = [this](const QString& text) { messages << text; };
    }

    MainWindow window;
    EnvironmentDialog environment;
    SoundsDialog sounds;
    QStringList messages;
};

// Each test runs in a fresh folder that holds the program's data files and a settings file.
class MainWindowSettingsTest : public ::testing::Test {
protected:
    // dir is declared before settings, so the folder exists when the Profile is pointed at its
    // tavena.ini.
    MainWindowSettingsTest() : settings(dir.file("tavena.ini")) { test::placeRunFiles(dir); }

    Program& start()
    {
        // The old program is destroyed before the next is built, so two windows never work on the
        // same settings file at once.
        program.reset();
        program = std::make_unique<Program>(places);
        return *program;
    }

    test::TempDir dir;
    test::FolderLocations places{dir.file("")};
    Profile settings;
    std::unique_ptr<Program> program;
};

TEST_F(MainWindowSettingsTest, FirstStartWithoutAVoiceEngineLeavesTheVoiceOffForThisStart)
{
    Program& p = start();
    EXPECT_FALSE(p.window.voiceallowed);
    EXPECT_TRUE(settings.readBool("voice", "voiceallowed", false)) << "the engine's absence is not saved";
    EXPECT_FALSE(p.window.Voicesubmenu->isEnabled());
    EXPECT_FALSE(p.window.braillekeyboarditem->isChecked());
    EXPECT_TRUE(p.window.machine().soundsenabled);
    EXPECT_EQ(p.window.machine().sndvolume, 0);
}

TEST_F(MainWindowSettingsTest, TheVoiceItemIsEnabledAfterEveryRunEvenWithTheVoiceOff)
{
    Program& p = start();
    ASSERT_FALSE(p.window.Voicesubmenu->isEnabled());
    p.window.StartsubmenuClick();
    EXPECT_FALSE(p.window.voiceallowed);
    EXPECT_TRUE(p.window.Voicesubmenu->isEnabled());
}

TEST_F(MainWindowSettingsTest, EnvironmentOkSavesTheNewLanguageAndSaysSoInIt)
{
    // Written before start(), because the window reads the language only when it is constructed.
    settings.writeInteger("environment", "language", 2000);
    Program& p = start();
    int indexAtOpening = -2;
    QString previewCaption;
    const test::OnModal onModal([&](QDialog*) {
        indexAtOpening = p.environment.itemIndex();
        // Item 1 is the one checked for 2000 at opening and clicking item 2 saves 3000, so the
        // items follow the language numbers in order.
        p.environment.languageitems[2]->click();
        previewCaption = p.environment.windowTitle();
        p.environment.okbitbtn->click();
    });
    p.window.environmentsubmenuClick();
    EXPECT_EQ(indexAtOpening, 1);
    // The dialog's own title changes to the clicked language at once, before OK.
    EXPECT_EQ(previewCaption, QString::fromUtf8("Nastavenie prostredia"));
    EXPECT_EQ(settings.readInteger("environment", "language", 0), 3000);
    EXPECT_EQ(p.messages,
              QStringList{QString::fromUtf8("Vykonané zmeny sa prejavia až po najbližšom spustení programu.")});
    // Captions set at start-up stay in the language they were made in.
    EXPECT_EQ(p.window.Startsubmenu->text(), "&Start");
}

TEST_F(MainWindowSettingsTest, EnvironmentCancelKeepsTheClickedLanguageForThisRunOnly)
{
    settings.writeInteger("environment", "language", 2000);
    Program& p = start();
    const test::OnModal onModal([&](QDialog*) {
        p.environment.languageitems[2]->click();
        p.environment.cancelbitbtn->click();
    });
    p.window.environmentsubmenuClick();
    EXPECT_EQ(settings.readInteger("environment", "language", 0), 2000);
    EXPECT_TRUE(p.messages.isEmpty());
    EXPECT_EQ(p.window.languagebase, 3000);

    // Texts the machine fetches from now on are Slovak.
    std::string entry;
    // The input prompt is fetched in the language of this run, which Cancel left at 3000.
    p.window.machine().input(entry, 2);
    EXPECT_EQ(p.window.machine().screen.lines()[0].substr(0, 9), fromQString("Vlož data"));

    // The next start reads the saved language.
    program.reset();
    EXPECT_EQ(start().window.languagebase, 2000);
}

TEST_F(MainWindowSettingsTest, EnvironmentOkWithoutChangeWritesAgainSilently)
{
    // Stored in hex, this still reads as language 2000; OK rewrites it in decimal and says
    // nothing, since the language did not change.
    settings.writeString("environment", "language", "0x7D0");
    Program& p = start();
    const test::OnModal onModal([&](QDialog*) { p.environment.okbitbtn->click(); });
    p.window.environmentsubmenuClick();
    EXPECT_EQ(settings.readString("environment", "language", ""), "2000");
    EXPECT_TRUE(p.messages.isEmpty());
}

TEST_F(MainWindowSettingsTest, SoundsOpensTheBarAtTheSavedVolume)
{
    struct Case {
        int saved;
        int position;
        int sndvolume;
    };
    // The numbers fit a bar of 0 to 100 steps of 100 from -10000: -2550 falls to step 74, which
    // reads back as -2600, and the rounded value is what OK saves.
    const Case cases[] = {{-10000, 0, -10000}, {0, 100, 0}, {-2550, 74, -2600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        settings.writeInteger("sounds", "sndvolume", c.saved);
        Program& p = start();
        // Starting values no case expects, so a callback that never ran fails the checks.
        int position = -1, sndvolume = 1;
        const test::OnModal onModal([&](QDialog*) {
            position = p.sounds.sndvoltrackbar->value();
            sndvolume = p.window.machine().sndvolume;
            p.sounds.okbitbtn->click();
        });
        p.window.soundssubmenuClick();
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(sndvolume, c.sndvolume);
        EXPECT_EQ(settings.readInteger("sounds", "sndvolume", 1), c.sndvolume);
    }
}

TEST_F(MainWindowSettingsTest, SoundsCancelRestoresTheVolumeAndWritesNothing)
{
    settings.writeInteger("sounds", "sndvolume", -2550);
    settings.writeBool("voice", "voiceallowed", false);
    Program& p = start();
    const std::string before = dir.read("tavena.ini");
    int duringDialog = 1;
    const test::OnModal onModal([&](QDialog*) {
        // Moving the bar sets the machine's volume at once: step 50 gives -5000 while the dialog
        // is open.
        p.sounds.sndvoltrackbar->setValue(50);
        duringDialog = p.window.machine().sndvolume;
        p.sounds.voicecheckbox->setChecked(true);
        p.sounds.tavenasoundschk->setChecked(false);
        p.sounds.cancelbitbtn->click();
    });
    p.window.soundssubmenuClick();
    EXPECT_EQ(duringDialog, -5000);
    // Opening already rounded the volume to the bar's step; that is what comes back.
    EXPECT_EQ(p.window.machine().sndvolume, -2600);
    EXPECT_TRUE(p.window.machine().soundsenabled);
    EXPECT_FALSE(p.window.voiceallowed);
    EXPECT_EQ(dir.read("tavena.ini"), before);
}

TEST_F(MainWindowSettingsTest, SoundsOkRefusesTheVoiceWithoutAnEngineAndSavesTheRest)
{
    settings.writeInteger("environment", "language", 2000);
    settings.writeBool("voice", "voiceallowed", false);
    Program& p = start();
    const test::OnModal onModal([&](QDialog*) {
        p.sounds.voicecheckbox->setChecked(true);
        p.sounds.tavenasoundschk->setChecked(false);
        // By the same steps, bar 30 saves -7000.
        p.sounds.sndvoltrackbar->setValue(30);
        p.sounds.okbitbtn->click();
    });
    p.window.soundssubmenuClick();
    EXPECT_EQ(p.messages, QStringList{"Can't allow voice, no voices are available"});
    EXPECT_FALSE(p.sounds.voicecheckbox->isChecked());
    EXPECT_FALSE(p.window.voiceallowed);
    EXPECT_FALSE(p.window.Voicesubmenu->isEnabled());
    EXPECT_FALSE(p.window.machine().soundsenabled);
    EXPECT_FALSE(settings.readBool("voice", "voiceallowed", true));
    EXPECT_FALSE(settings.readBool("sounds", "tavenasounds", true));
    EXPECT_EQ(settings.readInteger("sounds", "sndvolume", 0), -7000);

    // The next opening shows what was saved, the bar disabled with the sounds off.
    bool barEnabled = true;
    const test::OnModal onReopening([&](QDialog*) {
        // With the Tavena sounds saved as off, the reopened dialog leaves the volume bar disabled.
        barEnabled = p.sounds.sndvoltrackbar->isEnabled();
        p.sounds.cancelbitbtn->click();
    });
    p.window.soundssubmenuClick();
    EXPECT_FALSE(barEnabled);
}

TEST_F(MainWindowSettingsTest, SoundsOkKeepsTheVoiceChosenWhileItsEngineIsMissing)
{
    settings.writeBool("voice", "voiceallowed", true);
    Program& p = start();
    bool shownOn = true;
    const test::OnModal onModal([&](QDialog*) {
        // The file says the voice is allowed, but with no engine at this start the box opens
        // unchecked; OK then leaves the saved choice as it was.
        shownOn = p.sounds.voicecheckbox->isChecked();
        p.sounds.okbitbtn->click();
    });
    p.window.soundssubmenuClick();
    EXPECT_TRUE(p.messages.isEmpty());
    EXPECT_FALSE(shownOn) << "no engine at this start";
    EXPECT_FALSE(p.window.voiceallowed);
    EXPECT_TRUE(settings.readBool("voice", "voiceallowed", false));
}

TEST_F(MainWindowSettingsTest, MenuCommandsOpenTheirDialogsFromTheKeyboard)
{
    settings.writeInteger("environment", "language", 2000);
    Program& p = start();
    p.window.show();

    struct Case {
        QKeySequence keys;
        QDialog* dialog;
        QWidget* focused;
    };
    const Case cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_E), &p.environment, p.environment.languageitems[1]},
        {QKeySequence(Qt::CTRL | Qt::Key_D), &p.sounds, p.sounds.voicecheckbox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog->objectName().toStdString());
        // Offscreen, no window manager hands the focus back to the main window.
        p.window.activateWindow();
        // The key sequence goes to the active window, so the test waits until the main window has
        // the focus again.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
        QDialog* opened = nullptr;
        QWidget* focused = nullptr;
        const test::OnModal onModal([&](QDialog* dialog) {
            opened = dialog;
            focused = dialog->focusWidget();
            // Rejecting closes the dialog, so the modal call returns and the next case can run.
            dialog->reject();
        });
        QTest::keySequence(&p.window, c.keys);
        EXPECT_EQ(opened, c.dialog);
        // The environment dialog opens on the radio of the current language, item 1 for 2000; the
        // sounds dialog opens on the voice box.
        EXPECT_EQ(focused, c.focused);
    }

}

TEST_F(MainWindowSettingsTest, AboutIsMadeWhenFirstOpenedWithTheCaptionsOfTheStartAndThenKept)
{
    settings.writeInteger("environment", "language", 2000);
    Program& p = start();
    {
        // Spoken texts follow a language picked in this run; captions stay those of the start.
        const test::OnModal onModal([&](QDialog*) {
            // Cancel keeps 3000 for this run only, so the spoken texts change while the captions
            // made at start-up stay English.
            p.environment.languageitems[2]->click();
            p.environment.cancelbitbtn->click();
        });
        p.window.environmentsubmenuClick();
    }
    ASSERT_EQ(p.window.languagebase, 3000);

    QList<QDialog*> opened;
    for (int i = 0; i < 2; ++i) {
        // A fresh OnModal for each pass, so each opening of About is accepted by its own handler.
        const test::OnModal onAbout([&](QDialog* dialog) {
            opened << dialog;
            dialog->accept();
        });
        p.window.aboutsubmenu->trigger();
    }
    ASSERT_EQ(opened.size(), 2);
    const auto* about = qobject_cast<AboutBox*>(opened[0]);
    ASSERT_NE(about, nullptr);
    // The title is English though this run now speaks Slovak, as it takes the captions of the
    // start.
    EXPECT_EQ(about->windowTitle(), "About");
    EXPECT_EQ(opened[1], opened[0]) << "made once";
}

} // namespace
} // namespace tavena
