#include "app/programwindows.h"
#include "app/rundir.h"
#include "brailledisplay/brlapidisplay.h"
#include "brailledisplay/daemonfixture.h"
#include "brailledisplay/otherclient.h"
#include "dialogs/onmodal.h"
#include "fakes/folderlocations.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

namespace tavena::test {
namespace {

// The program's windows on a folder of their own, with the voice off and English captions.
struct ProgramOnDisk {
    explicit ProgramOnDisk(std::unique_ptr<BrailleDisplay> display = {})
    {
        placeRunFiles(dir);
        dir.write("tavena.ini", "[environment]\nlanguage=2000\n[voice]\nvoiceallowed=0\n");
        windows = std::make_unique<ProgramWindows>(places, std::move(display));
        windows->mainWindow.messageBoxHook = [](const QString&) {}; // a test machine may have no sound device
        windows->mainWindow.show();
        active = activateMain();
    }
    // The offscreen platform has no window manager to hand the activation back to the main
    // window when a dialog closes or another program's window would have had it.
    bool activateMain()
    {
        QApplication::setActiveWindow(&windows->mainWindow);
        return QTest::qWaitForWindowActive(&windows->mainWindow);
    }
    void run(std::function<void(TavCommands&)> program)
    {
        windows->mainWindow.storedprogram = std::move(program);
        windows->mainWindow.StartsubmenuClick();
    }
    QString screenLine(int row) const
    {
        return windows->mainWindow.printmemo->document()->findBlockByNumber(row).text().trimmed();
    }

    TempDir dir;
    FolderLocations places{dir.file("")};
    std::unique_ptr<ProgramWindows> windows;
    bool active = false;
};

// A check that fails inside a modal dialog leaves it: the dialog must close all the same.
struct CloseAtEnd {
    QDialog* dialog;
    ~CloseAtEnd()
    {
        if (dialog->isVisible())
            dialog->reject();
    }
};

class WindowsOnBraille : public DaemonTest {
protected:
    void SetUp() override
    {
        DaemonTest::SetUp();
        if (IsSkipped())
            return;
        program = std::make_unique<ProgramOnDisk>(std::make_unique<BrlapiDisplay>(20));
        ASSERT_TRUE(program->active);
        // BRLTTY's virtual driver reads a command only when more input arrives: each key is
        // pressed once the one before has come through.
        BrailleDisplay& display = *program->windows->brailleDisplay;
        display.keyPressed = [this, deliver = std::move(display.keyPressed)](const DisplayKey& key) {
            ++delivered;
            deliver(key);
        };
    }
    void TearDown() override { program.reset(); }

    bool shows(const std::string& text)
    {
        return daemon.waitFor([&] { return daemon.display().text() == text; });
    }
    std::string shown() { return daemon.display().text(); }
    void press(const std::string& command)
    {
        const int before = delivered;
        daemon.display().press(command);
        EXPECT_TRUE(daemon.waitFor([&] { return delivered > before; })) << command << " did not come through";
    }

    std::unique_ptr<ProgramOnDisk> program;
    int delivered = 0;
};

TEST_F(WindowsOnBraille, TheMainWindowShowsTheLastLinePrintedAndTheLineKeysReadTheScreen)
{
    program->run([](TavCommands& machine) {
        machine.print("the first line", 0);
        machine.print("the second line", 0);
    });
    ASSERT_TRUE(shows("ready")) << shown();

    struct Step {
        const char* key;
        const char* shown;
    };
    // Past the first line the display stays; the click is the review window's.
    for (const Step& step : std::vector<Step>{{"LNUP", "the second line"},
                                              {"LNUP", "the first line"},
                                              {"LNUP", "the first line"},
                                              {"LNDN", "the second line"},
                                              {"LNDN", "ready"},
                                              {"LNDN", ""},
                                              {"FWINLT", "ready"}}) {
        press(step.key);
        EXPECT_TRUE(shows(step.shown)) << step.key << " gave \"" << shown() << "\", not \"" << step.shown << "\"";
    }
}

TEST_F(WindowsOnBraille, WhatIsTypedOnTheDisplayReachesInkeyAsTheKeyboardsKeysDo)
{
    std::string keys;
    program->run([&](TavCommands& machine) {
        machine.print("dodge", 0);
        press("PASSDOTS 1"); // a
        keys += machine.inkey();
        press("KEY_ENTER");
        keys += machine.inkey();
    });
    EXPECT_EQ(keys, "a\r");
}

TEST_F(WindowsOnBraille, TheDataEntryDialogIsTypedInAndEditedFromTheDisplay)
{
    bool acted = false;
    OnModal typing([&](QDialog* dialog) {
        const CloseAtEnd closer{dialog};
        acted = true;
        QLineEdit* edit = program->windows->dataEntry.inputedit;
        ASSERT_TRUE(shows("Enter data:")) << shown();
        EXPECT_TRUE(caretAt(12)) << "the caret after the prompt: " << dots(12);

        // Dots 1, 1-2 and 1-4 are a, b and c in the daemon's text table.
        for (const char* dots : {"PASSDOTS 1", "PASSDOTS 3", "PASSDOTS 9"})
            press(dots);
        ASSERT_TRUE(daemon.waitFor([&] { return edit->text() == "abc"; })) << edit->text().toStdString();
        ASSERT_TRUE(shows("Enter data: abc")) << shown();
        EXPECT_TRUE(caretAt(15));
        EXPECT_FALSE(caretAt(12));

        press("ROUTE 13"); // over the "b"
        ASSERT_TRUE(daemon.waitFor([&] { return edit->cursorPosition() == 1; })) << edit->cursorPosition();
        EXPECT_TRUE(daemon.waitFor([&] { return caretAt(13); })) << dots(13);

        press("KEY_DELETE");
        ASSERT_TRUE(daemon.waitFor([&] { return edit->text() == "ac"; })) << edit->text().toStdString();
        press("KEY_BACKSPACE");
        ASSERT_TRUE(daemon.waitFor([&] { return edit->text() == "c"; })) << edit->text().toStdString();
        EXPECT_TRUE(shows("Enter data: c")) << shown();
        press("PASSDOTS 0x19");
        ASSERT_TRUE(daemon.waitFor([&] { return edit->text() == "dc"; })) << edit->text().toStdString();

        press("KEY_ENTER");
        EXPECT_TRUE(daemon.waitFor([&] { return !dialog->isVisible(); })) << "Enter accepts the entry";
    });
    program->run([](TavCommands& machine) {
        std::string entry;
        machine.input(entry, 0);
        machine.print("got " + entry, 0);
    });
    EXPECT_TRUE(acted);
    EXPECT_EQ(program->screenLine(0), "got dc");
    program->activateMain();
    EXPECT_TRUE(shows("ready")) << "the main window has the display again: " << shown();
}

TEST_F(WindowsOnBraille, TheReviewWindowShowsTheCaretLineAndRoutingMovesTheCaret)
{
    program->run([](TavCommands& machine) {
        machine.print("alpha beta", 0);
        machine.print(std::string(45, '-') + "the end", 0);
    });
    OnModal review([&](QDialog* dialog) {
        const CloseAtEnd closer{dialog};
        QPlainTextEdit* memo = program->windows->virtualScreen.virtualscrmemo;
        ASSERT_TRUE(shows("alpha beta")) << shown();
        EXPECT_TRUE(caretAt(0));

        press("ROUTE 6");
        ASSERT_TRUE(daemon.waitFor([&] { return memo->textCursor().positionInBlock() == 6; }));
        EXPECT_TRUE(daemon.waitFor([&] { return caretAt(6) && !caretAt(0); })) << dots(6);

        press("LNDN");
        ASSERT_TRUE(daemon.waitFor([&] { return memo->textCursor().blockNumber() == 1; }));
        EXPECT_TRUE(shows(std::string(40, '-'))) << shown();
        press("FWINRT"); // the rest of the 80 columns
        EXPECT_TRUE(shows("-----the end")) << shown();
        press("FWINLT");
        EXPECT_TRUE(shows(std::string(40, '-'))) << shown();
        press("FWINLT"); // past the start: the line above, as Up would
        EXPECT_TRUE(daemon.waitFor([&] { return memo->textCursor().blockNumber() == 0; }));
    });
    program->windows->mainWindow.openvirtualscreen();
}

TEST_F(WindowsOnBraille, TheDisplayIsGivenBackWhileNoWindowOfTheProgramIsActive)
{
    OtherClient console;
    program->run([](TavCommands& machine) { machine.print("ours", 0); });
    ASSERT_TRUE(shows("ready")) << shown();

    QApplication::setActiveWindow(nullptr);
    ASSERT_TRUE(daemon.waitFor([&] { return console.write("console") && shown() == "console"; })) << shown();

    program->activateMain();
    EXPECT_TRUE(shows("ready")) << shown();
}

TEST_F(WindowsOnBraille, SwitchedOffInTheEnvironmentDialogTheDisplayIsLeftAlone)
{
    OtherClient console;
    program->run([](TavCommands& machine) { machine.print("ours", 0); });
    ASSERT_TRUE(shows("ready")) << shown();
    OnModal environment([&](QDialog* dialog) {
        program->windows->environment.brailledisplaychk->setChecked(false);
        dialog->accept();
    });
    program->windows->mainWindow.environmentsubmenuClick();
    EXPECT_NE(program->dir.read("tavena.ini").find("brailledisplay=0"), std::string::npos)
        << program->dir.read("tavena.ini");
    EXPECT_TRUE(daemon.waitFor([&] { return console.write("console") && shown() == "console"; })) << shown();
}

TEST_F(WindowsOnBraille, ARunGoesOnWhenTheDaemonDiesAndTheDisplayReturnsWithIt)
{
    program->run([this](TavCommands& machine) {
        machine.print("before", 0);
        daemon.crash();
        machine.print("after", 0);
    });
    EXPECT_EQ(program->screenLine(1), "after");
    EXPECT_EQ(program->screenLine(2), "ready");
    ASSERT_TRUE(daemon.restart()) << daemon.failure();
    EXPECT_TRUE(shows("ready")) << shown();
}

TEST(WindowsWithoutBrltty, StartAndRunAsEver)
{
    ::setenv("BRLAPI_HOST", ":9999", 1);
    ProgramOnDisk program;
    program.run([](TavCommands& machine) { machine.print("alone", 0); });
    EXPECT_EQ(program.screenLine(0), "alone");
    EXPECT_EQ(program.screenLine(1), "ready");
    ::unsetenv("BRLAPI_HOST");
}

} // namespace
} // namespace tavena::test
