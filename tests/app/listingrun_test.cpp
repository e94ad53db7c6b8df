// Listings of one's own in the window: opened by keys, run with scripted entries and keys,
// stopped by the stop key, their errors printed with the statement; the examples side by
// side with the console player.

#include "app/programwindows.h"
#include "console/player.h"
#include "dialogs/onmodal.h"
#include "brailledisplay/nullbrailledisplay.h"
#include "fakes/folderlocations.h"
#include "dialogs/qtext.h"
#include "locale/codepage.h"
#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"
#include "rundir.h"
#include "settings/settings.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace tavena::test {
namespace {

// Answers every data-entry dialog with the next scripted entry; with none left it closes it.
class ScriptedEntries : public QObject {
public:
    ScriptedEntries(DataEntryDialog& dialog, std::deque<QString> entries)
        : m_dialog(dialog), m_entries(std::move(entries))
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                if (m_entries.empty())
                    return m_dialog.reject();
                m_dialog.inputedit->setText(m_entries.front());
                m_entries.pop_front();
                m_dialog.accept();
            });
        return false;
    }

private:
    DataEntryDialog& m_dialog;
    std::deque<QString> m_entries;
};

// Presses the next scripted key in the main window whenever the machine's key buffer is
// empty and the program is handling events: one key for each INKEY$ that finds none, as the
// console player takes one byte of a pipe for each.
class ScriptedKeys {
public:
    ScriptedKeys(MainWindow& window, const std::string& keys) : m_keys(keys.begin(), keys.end())
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &window] {
            // Keys go to the listing once it runs, not to the file chooser before it.
            if (m_keys.empty() || !window.machine().keybuffer.empty() || !window.stopprogramsubmenu->isEnabled())
                return;
            const char key = m_keys.front();
            m_keys.pop_front();
            QTest::keyClick(window.printmemo, key);
        });
        m_timer.start();
    }

private:
    std::deque<char> m_keys;
    QTimer m_timer;
};

struct Machine {
    // Silent by default, so that PRINT does not wait for a voice.
    explicit Machine(const std::string& settings = "[environment]\nlanguage=2000\n[voice]\nvoiceallowed=0\n")
    {
        placeRunFiles(dir);
        dir.write("tavena.ini", settings);
        windows = std::make_unique<ProgramWindows>(places, std::make_unique<NullBrailleDisplay>());
        windows->mainWindow.messageBoxHook = [this](const QString& text) { messages << text; };
        // Shortcuts reach an active window only.
        window().show();
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    MainWindow& window() { return windows->mainWindow; }
    // The screen's lines without trailing blanks, the empty lines at the end left out.
    std::vector<std::string> screen()
    {
        std::vector<std::string> lines;
        for (const std::string& line : window().machine().screen.lines())
            lines.push_back(cp1250ToUtf8(line.substr(0, line.find_last_not_of(' ') + 1)));
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }
    std::vector<std::string> lastLines(size_t n)
    {
        std::vector<std::string> all = screen();
        return {all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end()};
    }

    TempDir dir;
    FolderLocations places{dir.file("")};
    std::unique_ptr<ProgramWindows> windows;
    QStringList messages;
};

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

struct Example {
    const char* name;
    const char* listings; // the folder of name.bas
    const char* runs;     // the folder of name.in, the entries or keys
    int seed;
    bool keys; // the input is keys for INKEY$, not entries
};

class ExamplesSideBySide : public ::testing::TestWithParam<Example> {};

// The same listing and input give the same text in the window and in the console player.
// The window opens the listing as a player does: Ctrl+O, and Enter on it in the chooser.
TEST_P(ExamplesSideBySide, TheWindowShowsWhatTheConsolePrints)
{
    const Example& example = GetParam();
    const std::string listing = std::string(example.listings) + "/" + example.name + ".bas";
    const std::string input = slurp(std::string(example.runs) + "/" + example.name + ".in");
    const Outcome console = play("--seed " + std::to_string(example.seed) + " \"" + listing + "\"", input);
    ASSERT_EQ(console.status, 0) << console.err;

    Machine m;
    m.window().machine().random.fixSeed(static_cast<std::uint64_t>(example.seed));
    std::deque<QString> entries;
    for (const std::string& line : lines(example.keys ? "" : input))
        entries.push_back(QString::fromStdString(line));
    ScriptedEntries answers(m.windows->dataEntry, entries);
    ScriptedKeys keys(m.window(), example.keys ? input : "");
    savelastprogram(m.window().profile(), listing);
    {
        const OnModal onModal([&](QDialog* dialog) {
            ASSERT_EQ(dialog, &m.windows->programChooser);
            QTest::keyClick(m.windows->programChooser.entrylist, Qt::Key_Return);
        });
        QTest::keyClick(m.window().printmemo, Qt::Key_O, Qt::ControlModifier);
    }

    // The blanks at a line's end, such as a printed number's, are not told apart on a screen.
    std::vector<std::string> printed = lines(console.out);
    for (std::string& line : printed)
        line.erase(line.find_last_not_of(' ') + 1);
    printed.push_back("ready");
    const std::vector<std::string> shown = m.screen();
    ASSERT_LE(shown.size(), printed.size());
    EXPECT_EQ(shown, std::vector<std::string>(printed.end() - static_cast<std::ptrdiff_t>(shown.size()), printed.end()));
    // Only the start-up notice of a machine without a sound card may be told.
    m.messages.removeAll(toQString(TResourceLocalizer::GetString(m.window().languagebase, sid::NoSoundDevice)));
    EXPECT_TRUE(m.messages.isEmpty()) << m.messages.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Docs, ExamplesSideBySide,
                         ::testing::Values(Example{"guess", TAVENA_EXAMPLES, TAVENA_EXAMPLE_RUNS, 3, false},
                                           Example{"reaction", TAVENA_EXAMPLES, TAVENA_EXAMPLE_RUNS, 2, true},
                                           Example{"drill", TAVENA_EXAMPLES, TAVENA_EXAMPLE_RUNS, 1, false}),
                         [](const ::testing::TestParamInfo<Example>& p) { return std::string(p.param.name); });

// Classic games as the books print them, read in the dialect the console finds for them.
INSTANTIATE_TEST_SUITE_P(Classic, ExamplesSideBySide,
                         ::testing::Values(Example{"cave", TAVENA_CONSOLE_LISTINGS, TAVENA_CONSOLE_LISTINGS, 1, false},
                                           Example{"grain", TAVENA_CONSOLE_LISTINGS, TAVENA_CONSOLE_LISTINGS, 1, false},
                                           Example{"sticks", TAVENA_CONSOLE_LISTINGS, TAVENA_CONSOLE_LISTINGS, 1, false}),
                         [](const ::testing::TestParamInfo<Example>& p) { return std::string(p.param.name); });

// A loop that never waits keeps the window answering; the stop key ends it at the next
// statement, tells where, and leaves the window idle.
TEST(ListingRun, TheStopKeyEndsATightLoop)
{
    Machine m;
    m.dir.write("loop.bas", "10 n = n + 1: GOTO 10\n");
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(m.window().stopprogramsubmenu->isEnabled());
        EXPECT_FALSE(m.window().Startsubmenu->isEnabled());
        QTest::keyClick(m.window().printmemo, Qt::Key_Pause);
    });
    // Should the key not stop it, the test fails instead of hanging.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the stop key did not stop the loop";
        m.window().stopprogramsubmenuClick();
    });
    rescue.start(20000);
    m.window().runListingFile(QString::fromStdString(m.dir.file("loop.bas")));
    const std::vector<std::string> told = m.lastLines(2);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "Program stopped at line 10");
    EXPECT_TRUE(told[1] == "n = n + 1" || told[1] == "GOTO 10") << told[1];
    EXPECT_TRUE(m.window().Startsubmenu->isEnabled());
    EXPECT_TRUE(m.window().openprogramsubmenu->isEnabled());
    EXPECT_FALSE(m.window().stopprogramsubmenu->isEnabled());
}

// The stop key ends at once what the listing waits for, though a PAUSE takes no other keys.
TEST(ListingRun, TheStopKeyEndsALongPauseOrSound)
{
    const struct {
        const char* what;
        const char* listing;
    } cases[] = {
        {"PAUSE", "10 PAUSE 30000: PRINT \"after\"\n"},
        {"SOUND", "10 SOUND 440, 30000, 1: PRINT \"after\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Machine m;
        m.dir.write("wait.bas", c.listing);
        QTimer::singleShot(100, [&] { QTest::keyClick(m.window().printmemo, Qt::Key_Pause); });
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [] { ADD_FAILURE() << "the wait went on after the stop key"; });
        rescue.start(20000);
        m.window().runListingFile(QString::fromStdString(m.dir.file("wait.bas")));
        EXPECT_EQ(m.lastLines(2), (std::vector<std::string>{"Program stopped at line 10", "PRINT \"after\""}));
    }
}

TEST(ListingRun, TheStopKeyInTheEntryDialogStopsBeforeTheNextStatement)
{
    Machine m;
    m.dir.write("ask.bas", "10 PRINT \"name?\": INPUT a$: PRINT \"after\"\n20 GOTO 10\n");
    const OnModal onModal([&](QDialog* dialog) {
        EXPECT_EQ(dialog, &m.windows->dataEntry);
        QTest::keyClick(m.windows->dataEntry.inputedit, Qt::Key_Pause);
    });
    m.window().runListingFile(QString::fromStdString(m.dir.file("ask.bas")));
    EXPECT_EQ(m.screen(), (std::vector<std::string>{"name?", "Program stopped at line 10", "PRINT \"after\""}));
}

// The stop key pressed in the review window opened from the entry dialog closes both and stops.
TEST(ListingRun, TheStopKeyInTheReviewWindowStopsTooAndClosesIt)
{
    Machine m;
    m.dir.write("ask.bas", "10 PRINT \"name?\": INPUT a$: PRINT \"after\"\n20 GOTO 10\n");
    QTimer inReview;
    inReview.setInterval(10);
    QObject::connect(&inReview, &QTimer::timeout, [&] {
        if (QApplication::activeWindow() != &m.windows->virtualScreen)
            return;
        inReview.stop();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Pause);
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the stop key left the review window open";
        m.windows->virtualScreen.reject();
        m.windows->dataEntry.reject();
        m.window().stopprogramsubmenuClick();
    });
    const OnModal onModal([&](QDialog*) {
        inReview.start();
        rescue.start(20000);
        QTest::keyClick(m.windows->dataEntry.inputedit, Qt::Key_Up); // returns when the review window closes
    });
    m.window().runListingFile(QString::fromStdString(m.dir.file("ask.bas")));
    EXPECT_EQ(m.screen(), (std::vector<std::string>{"name?", "Program stopped at line 10", "PRINT \"after\""}));
    EXPECT_FALSE(m.windows->virtualScreen.isVisible());
    EXPECT_FALSE(m.windows->dataEntry.isVisible());
}

struct FailCase {
    std::string listing; // empty: the file does not exist
    std::vector<std::string> told;
};

// Errors are printed and spoken as "Line N: message" with the statement, in the interface's
// language; the window goes back to idle and remembers the file.
TEST(ListingRun, ErrorsAreToldWithTheirStatement)
{
    const std::vector<FailCase> cases = {
        {"10 PRINT \"a\"\n20 x = 0: y = 1 / x\n", {"a", "Line 20: division by zero", "y = 1 / x"}},
        {"10 PRINT \"a\"\n20 IF x THEN 10 ELSE GOTO 99\n",
         {"Line 20: line 99 does not exist", "IF x THEN 10 ELSE GOTO 99"}},
        {"PRINT 1\n", {"prog.bas, text line 1: the line does not start with a line number"}},
        {"10 PRINT 1\n100000 PRINT 2\n", {"Line 100000: line number outside 1 to 99999"}},
        {"", {}},
    };
    for (const FailCase& c : cases) {
        Machine m;
        if (!c.listing.empty())
            m.dir.write("prog.bas", c.listing);
        const std::string path = m.dir.file("prog.bas");
        m.window().runListingFile(QString::fromStdString(path));
        const std::vector<std::string> told =
            c.listing.empty() ? std::vector<std::string>{"Can't read the program file " + path} : c.told;
        EXPECT_EQ(m.screen(), told) << c.listing;
        EXPECT_TRUE(m.window().Startsubmenu->isEnabled());
        EXPECT_EQ(loadlastprogram(m.window().profile()), path);
    }
}

// A run-time error and a syntax error, the parser's detail included, in the interface's language.
TEST(ListingRun, ErrorsComeInTheInterfaceLanguage)
{
    struct LanguageCase {
        int languagebase;
        std::string listing;
        std::vector<std::string> told; // UTF-8
    };
    const std::vector<LanguageCase> cases = {
        {1000, "10 RETURN\n", {"Řádek 10: RETURN bez GOSUB", "RETURN"}},
        {1000, "10 PRINT 1\n20 FOR i = 1 TO\n",
         {"Řádek 20: syntaktická chyba: očekává se výraz, ale je tu konec řádku", "FOR i = 1 TO"}},
        {3000, "10 IF 1 PRINT 2\n", {"Riadok 10: syntaktická chyba: očakáva sa THEN", "IF 1 PRINT 2"}},
    };
    for (const LanguageCase& c : cases) {
        Machine m;
        m.window().languagebase = c.languagebase;
        m.dir.write("prog.bas", c.listing);
        m.window().runListingFile(QString::fromStdString(m.dir.file("prog.bas")));
        EXPECT_EQ(m.screen(), c.told) << c.listing;
    }
}

// Ctrl+O opens the chooser at the last program; keys alone choose another and run it.
TEST(ListingRun, OpenProgramChoosesByKeysAndRuns)
{
    Machine m;
    m.dir.write("a.bas", "10 PRINT \"this is a\"\n");
    m.dir.write("b.bas", "10 PRINT \"this is b\"\n");
    savelastprogram(m.window().profile(), m.dir.file("b.bas"));
    const OnModal onModal([&](QDialog* dialog) {
        EXPECT_EQ(dialog, &m.windows->programChooser);
        EXPECT_EQ(m.windows->programChooser.entrylist->currentItem()->text(), "b.bas");
        QTest::keyClick(m.windows->programChooser.entrylist, Qt::Key_Up);
        QTest::keyClick(m.windows->programChooser.entrylist, Qt::Key_Return);
    });
    QTest::keyClick(m.window().printmemo, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(m.screen(), (std::vector<std::string>{"this is a", "ready"}));
    EXPECT_EQ(loadlastprogram(m.window().profile()), m.dir.file("a.bas"));
    EXPECT_EQ(m.window().openprogramsubmenu->shortcut(), QKeySequence("Ctrl+O"));
}

// Open program starts where one can go on: the last program's folder while it is there, else
// the examples that come with the program, never the current folder (a menu's is the home folder).
TEST(ListingRun, OpenProgramStartsAtTheLastProgramElseAtTheExamples)
{
    struct Case {
        const char* what;
        const char* last; // in the settings, relative to the run folder
        const char* folder;
        const char* focused;
    };
    const Case cases[] = {
        {"nothing opened yet", "", "examples", "first.bas"},
        {"a program opened before", "mine/own.bas", "mine", "own.bas"},
        {"the last program's folder is gone", "gone/old.bas", "examples", "first.bas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Machine m;
        for (const char* folder : {"examples", "mine"})
            std::filesystem::create_directories(m.dir.file(folder));
        m.dir.write("examples/first.bas", "10 PRINT 1\n");
        m.dir.write("examples/second.bas", "10 PRINT 2\n");
        m.dir.write("mine/own.bas", "10 PRINT 3\n");
        if (*c.last)
            savelastprogram(m.window().profile(), m.dir.file(c.last));
        const OnModal onModal([&](QDialog*) {
            const ProgramChooser& chooser = m.windows->programChooser;
            EXPECT_EQ(chooser.folder(), QDir(QString::fromStdString(m.dir.file(c.folder))).absolutePath());
            EXPECT_EQ(chooser.entrylist->currentItem()->text(), c.focused);
            QTest::keyClick(chooser.entrylist, Qt::Key_Escape);
        });
        m.window().openprogramsubmenu->trigger();
    }
}

// Nothing has been run yet when the chooser first speaks: opening it makes the voice ready.
TEST(ListingRun, OpenProgramSpeaksBeforeAnyRun)
{
    Machine m("[environment]\nlanguage=2000\n[voice]\nvoiceallowed=1\n");
    ASSERT_FALSE(m.window().speech().ready());
    const OnModal onModal([&](QDialog*) {
        EXPECT_TRUE(m.window().speech().ready());
        QTest::keyClick(m.windows->programChooser.entrylist, Qt::Key_Escape);
    });
    m.window().openprogramsubmenu->trigger();
}

} // namespace
} // namespace tavena::test
