#include "brailledisplay/brlapidisplay.h"
#include "brailledisplay/daemonfixture.h"
#include "brailledisplay/otherclient.h"

#include <QTest>
#include <clocale>
#include <vector>

namespace tavena::test {
namespace {

using Kind = DisplayKey::Kind;

class BrlapiDisplayTest : public DaemonTest {
protected:
    explicit BrlapiDisplayTest(const char* textTable = "en-nabcc") : DaemonTest(textTable) {}

    void SetUp() override
    {
        DaemonTest::SetUp();
        if (IsSkipped())
            return;
        display = std::make_unique<BrlapiDisplay>(20);
        display->keyPressed = [this](const DisplayKey& key) { keys.push_back(key); };
        ASSERT_TRUE(daemon.waitFor([this] { return display->width() > 0; })) << "no connection to the daemon";
    }

    std::unique_ptr<BrlapiDisplay> display;
    std::vector<DisplayKey> keys;
};

TEST_F(BrlapiDisplayTest, WritesUnicodeTextWhateverTheLocaleWithTheCaretAsDots7And8)
{
    // Under the C locale a text written as the locale's would lose its Czech letters.
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(display->width(), VirtualDisplay::kCells);
    display->claim();
    display->show("čaj a žena", 4);
    ASSERT_TRUE(daemon.waitFor([&] { return daemon.display().text() == "čaj a žena"; }))
        << daemon.display().text();
    for (int cell = 0; cell < 10; ++cell)
        EXPECT_EQ(caretAt(cell), cell == 4) << "cell " << cell << ": " << dots(cell);

    // Cut to the display's width; no caret when it lies beyond.
    display->show(std::string(45, 'x') + "END", 44);
    ASSERT_TRUE(daemon.waitFor([&] { return daemon.display().text() == std::string(40, 'x'); }))
        << daemon.display().text();
    for (int cell = 0; cell < VirtualDisplay::kCells; ++cell)
        EXPECT_FALSE(caretAt(cell)) << cell;
}

TEST_F(BrlapiDisplayTest, TheDisplaysKeysArriveAsTheWindowsKnowThem)
{
    display->claim();
    struct Case {
        const char* command;
        DisplayKey expected;
    };
    const std::vector<Case> cases = {
        {"ROUTE 5", {Kind::Route, 5}},
        {"LNUP", {Kind::LineUp}},
        {"LNDN", {Kind::LineDown}},
        {"FWINLT", {Kind::PanLeft}},
        {"FWINRT", {Kind::PanRight}},
        // Dots 1-4-5 read through the daemon's text table.
        {"PASSDOTS 0x19", {Kind::Character, 0, U'd'}},
        {"KEY_ENTER", {Kind::Enter}},
        {"KEY_BACKSPACE", {Kind::Backspace}},
        {"KEY_DELETE", {Kind::Delete}},
    };
    for (const Case& c : cases) {
        keys.clear();
        daemon.display().press(c.command);
        ASSERT_TRUE(daemon.waitFor([&] { return !keys.empty(); })) << c.command;
        EXPECT_EQ(keys.front().kind, c.expected.kind) << c.command;
        EXPECT_EQ(keys.front().cell, c.expected.cell) << c.command;
        EXPECT_EQ(keys.front().character, c.expected.character) << c.command;
    }
}

TEST_F(BrlapiDisplayTest, ReleasingGivesTheDisplayBackAndClaimingShowsTheTextAgain)
{
    OtherClient console;
    ASSERT_TRUE(console.write("console"));
    ASSERT_TRUE(daemon.waitFor([&] { return daemon.display().text() == "console"; }));

    display->claim();
    display->show("tavena", -1);
    ASSERT_TRUE(daemon.waitFor([&] { return daemon.display().text() == "tavena"; }));
    display->release();
    ASSERT_TRUE(console.write("console again"));
    EXPECT_TRUE(daemon.waitFor([&] { return daemon.display().text() == "console again"; }))
        << daemon.display().text();

    // Text that comes while the display is given back waits for the next claim.
    display->show("back", -1);
    display->claim();
    EXPECT_TRUE(daemon.waitFor([&] { return daemon.display().text() == "back"; })) << daemon.display().text();
}

TEST_F(BrlapiDisplayTest, ADaemonThatDiesIsDroppedAndTheDisplayComesBackWithIt)
{
    display->claim();
    display->show("before", -1);
    ASSERT_TRUE(daemon.waitFor([&] { return daemon.display().text() == "before"; }));

    daemon.crash();
    ASSERT_TRUE(daemon.waitFor([&] { return !display->connected(); }));
    EXPECT_EQ(display->width(), 0);
    display->show("while gone", 2);

    ASSERT_TRUE(daemon.restart()) << daemon.failure();
    EXPECT_TRUE(daemon.waitFor([&] { return daemon.display().text() == "while gone"; }))
        << daemon.display().text();
    EXPECT_TRUE(caretAt(2));
}

class BrlapiDisplayInCzech : public BrlapiDisplayTest {
protected:
    BrlapiDisplayInCzech() : BrlapiDisplayTest("cs") {}
};

TEST_F(BrlapiDisplayInCzech, LettersBeyondLatin1GoBothWaysThroughTheUsersTextTable)
{
    display->claim();
    display->show("čaj", -1);
    ASSERT_TRUE(daemon.waitFor([&] { return daemon.display().text() == "čaj"; })) << daemon.display().text();
    EXPECT_EQ(dots(0), "146") << "č in the Czech table";

    daemon.display().press("PASSDOTS 0x29"); // dots 1-4-6
    ASSERT_TRUE(daemon.waitFor([&] { return !keys.empty(); }));
    EXPECT_EQ(keys.front().kind, Kind::Character);
    EXPECT_EQ(keys.front().character, U'č');
}

TEST(BrlapiDisplayWithoutDaemon, StaysSilentAndKeepsTrying)
{
    ::setenv("BRLAPI_HOST", ":9999", 1);
    BrlapiDisplay display(20);
    QTest::qWait(100); // several attempts
    display.claim();
    display.show("nobody reads this", 0);
    display.release();
    EXPECT_FALSE(display.connected());
    EXPECT_EQ(display.width(), 0);
    ::unsetenv("BRLAPI_HOST");
}

} // namespace
} // namespace tavena::test
