// The game fixture itself, on a listing of its own: the script reaches the program and what
// the program does comes back in order.

#include "basic/parser.h"
#include "program/gamefixture.h"

#include <gmock/gmock.h>

namespace tavena::test {
namespace {

using ::testing::ElementsAre;

class GameFixtureTest : public GameFixture {
protected:
    Ending playListing(const char* listing)
    {
        m_program = basic::parseListing(basic::listingFromUtf8(listing));
        return play(m_program);
    }

private:
    basic::Program m_program;
};

TEST_F(GameFixtureTest, ScriptReachesTheProgram)
{
    setHour(7);
    type({"zober ceruzku"});
    closeDialog();
    pressKeys({"", "a"});
    chances({3});
    const Ending ending = playListing(
        "10 hour = VAL(LEFT$(TIME$, 2)): INPUT command$: INPUT command$\n"
        "20 k1$ = INKEY$: k2$ = INKEY$: k3$ = INKEY$\n"
        "30 chance = INT(RND(1) * 3 + 1): again = INT(RND(0) * 3 + 1)\n"
        "40 INPUT command$\n");
    EXPECT_EQ(ending, Ending::NeedsEntry);
    EXPECT_EQ(num("hour"), 7);
    EXPECT_EQ(str("command$"), "zober ceruzku");
    EXPECT_EQ(str("k1$"), "");
    EXPECT_EQ(str("k2$"), "a");
    EXPECT_EQ(str("k3$"), "");
    EXPECT_EQ(num("chance"), 3);
    EXPECT_EQ(num("again"), 3);
}

TEST_F(GameFixtureTest, EventsComeInOrder)
{
    const Ending ending = playListing(
        "10 PRINT \"dobrý ďeň;\": PAUSE 700: GOSUB 100\n"
        "20 SOUND 300, 600, 1200, 2400, 200, 0: SOUND 0, 900, 10: CLICK 9: BEEP: PITCH 58: END\n"
        "100 SOUND 680, 120, 1: SOUND 850, 120, 10: SOUND 1019, 120, 10: RETURN\n");
    EXPECT_EQ(ending, Ending::Finished);
    EXPECT_THAT(events(), ElementsAre("say dobrý ďeň;", "pause 700", "sound 680 set 1 120 ms",
                                      "sound 850 set 1 120 ms", "sound 1019 set 1 120 ms",
                                      "sound 300 600 1200 2400 set 0 200 ms", "sound 0 set 0 900 ms", "click 9",
                                      "beep", "pitch 42"));
    EXPECT_THAT(spoken(), ElementsAre("dobrý ďeň;"));
    EXPECT_EQ(sounds().size(), 7u);
    EXPECT_THAT(codes(), ElementsAre(20));
    EXPECT_EQ(screen()[0], "dobrý ďeň;");
}

TEST_F(GameFixtureTest, EndingsAreTold)
{
    EXPECT_EQ(playListing("10 a = RND(1)"), Ending::NeedsDraw);
    EXPECT_EQ(playListing("10 RETURN"), Ending::Failed);
    EXPECT_EQ(error(), "Line 10: RETURN without GOSUB");
}

} // namespace
} // namespace tavena::test
