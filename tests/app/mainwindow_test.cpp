#include "app/mainwindow.h"
#include "runtime/runtimeerror.h"
#include "fakes/folderlocations.h"
#include "rundir.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <filesystem>
#include <gtest/gtest.h>

namespace tavena::test {
namespace {

struct WindowFixture {
    explicit WindowFixture(const std::string& settings = "")
    {
        if (!settings.empty())
            dir.write("tavena.ini", settings);
        placeRunFiles(dir);
        window = std::make_unique<MainWindow>(places);
        window->storedprogram = [](TavCommands&) {}; // run control only; the game has its own tests
    }
    QString screenLine(int row) const { return window->printmemo->document()->findBlockByNumber(row).text(); }

    TempDir dir;
    FolderLocations places{dir.file("")};
    std::unique_ptr<MainWindow> window;
};

TEST(MainWindow, CaptionAndMenusComeFromTheSettingsLanguage)
{
    const std::vector<std::tuple<std::string, QString, QString, QString>> cases = {
        {"2000", " - Tavena Basic Interpreter", "&Start", "Use SA&PI5 voice"},
        {"3000", " - Prekladač Tavena Basicu", "&Spustiť", "Používať hlas SA&PI5"},
        {"1000", " - Překladač Tavena Basicu", "&Spustit", "Používat hlas SA&PI5"},
    };
    for (const auto& [language, caption, start, sapi5] : cases) {
        WindowFixture f("[environment]\nlanguage=" + language + "\n");
        // A machine without a sound device marks the title after it (its own test).
        EXPECT_TRUE(f.window->windowTitle().contains(caption)) << f.window->windowTitle().toStdString();
        EXPECT_EQ(f.window->Startsubmenu->text(), start);
        EXPECT_EQ(f.window->usesapi5submenu->text(), sapi5);
        EXPECT_EQ(f.window->Startsubmenu->shortcut(), QKeySequence("Ctrl+S"));
        EXPECT_TRUE(f.window->soundssubmenu->text().endsWith("..."));
    }
}

TEST(MainWindow, TheScreenHas24EmptyLines)
{
    WindowFixture f;
    EXPECT_EQ(f.window->printmemo->document()->blockCount(), 24);
    EXPECT_TRUE(f.window->printmemo->isReadOnly());
}

TEST(MainWindow, StartPrintsReadyAndEnablesTheMenusAgain)
{
    WindowFixture f("[environment]\nlanguage=2000\n");
    f.window->StartsubmenuClick();
    EXPECT_TRUE(f.window->runstarted);
    EXPECT_EQ(f.screenLine(0).trimmed(), "ready");
    for (QAction* item : {f.window->Startsubmenu, f.window->soundssubmenu, f.window->environmentsubmenu,
                          f.window->usesapi5submenu})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_TRUE(f.window->helpmenu->isEnabled());

    f.window->StartsubmenuClick();
    EXPECT_EQ(f.screenLine(1).trimmed(), "ready") << "the second run starts on the line below";
}

TEST(MainWindow, AFailedRunIsReportedAndLeavesTheMenusUsable)
{
    WindowFixture f("[environment]\nlanguage=2000\n");
    QStringList messages;
    f.window->messageBoxHook = [&](const QString& text) { messages << text; };
    f.window->storedprogram = [](TavCommands& machine) {
        machine.print("before", 0);
        throw RuntimeError("Line 10: RETURN without GOSUB");
    };
    f.window->StartsubmenuClick();
    EXPECT_EQ(messages, QStringList{"Line 10: RETURN without GOSUB"});
    EXPECT_EQ(f.screenLine(1).trimmed(), "") << "no ready after a failed run";
    EXPECT_TRUE(f.window->Startsubmenu->isEnabled());
    EXPECT_TRUE(f.window->helpmenu->isEnabled());
}

TEST(MainWindow, TogglesSaveTheirSettings)
{
    WindowFixture f("[environment]\nlanguage=2000\n");
    f.window->braillekeyboarditem->trigger();
    f.window->usesapi5submenu->trigger();
    EXPECT_TRUE(f.window->braillekeys);
    EXPECT_FALSE(f.window->Voicesubmenu->isEnabled()) << "the desktop voice has no voice dialog";
    const Profile profile(f.dir.file("tavena.ini"));
    EXPECT_TRUE(profile.readBool("keyboard", "braillekeys", false));
    EXPECT_TRUE(profile.readBool("voice", "sapi5", false));
}

TEST(MainWindow, AFirstStartCreatesTheSettingsFile)
{
    WindowFixture f;
    // The embedded speech engine always has voices, so speech starts allowed.
    EXPECT_EQ(f.dir.read("tavena.ini"), "[voice]\r\nvoiceallowed=1\r\n");
    EXPECT_FALSE(f.window->braillekeyboarditem->isChecked());
}

} // namespace
} // namespace tavena::test
