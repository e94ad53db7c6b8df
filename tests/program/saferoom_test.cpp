// The safe room: the picture, the thin key, the code entry and the diamond.

#include "program/villafixture.h"

#include <gmock/gmock.h>

namespace tavena::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class SafeRoom : public VillaFixture {};

const std::string kReady = "picture=2: thinkey=1: pencil=1: safecode$=\"123\"";

TEST_F(SafeRoom, ThePictureMustLieOnTheTableFirst)
{
    type({"preskúmaj dvierka", "zober obraz", "vyber klúč", "preskúmaj dvierka", "x"});
    EXPECT_EQ(playFrom(scene::picture, "thinkey=1"), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("preskúmaj dvierka"), ElementsAre(kWrong));
    EXPECT_THAT(saidAfter("vyber klúč"), ElementsAre("najprv ňiekďe polož obraz."));
    EXPECT_THAT(saidAfter("preskúmaj dvierka", 2), ElementsAre("najprv ňiekďe polož obraz."));
    EXPECT_THAT(saidAfter("x"), ElementsAre("stojíš pred", "dvierkami trezora.", "muožeš ísť na západ."));
    EXPECT_THAT(codes(), ElementsAre(103040));
    EXPECT_EQ(num("picture"), 1);
}

TEST_F(SafeRoom, TheSafeDoorTellsWhatKeyIsNeeded)
{
    type({"preskúmaj dvierka"});
    playFrom(scene::picture, "picture=2");
    EXPECT_THAT(saidAfter("preskúmaj dvierka"), ElementsAre("sú zamknuté.", "ňemáš od ních klúč."));
}

TEST_F(SafeRoom, UnlockingSweepsBeepsAndAsksForTheCode)
{
    type({"zober kelmar", "preskúmaj dvierka", "vyber klúč"});
    EXPECT_EQ(playFrom(scene::picture, kReady), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("zober kelmar"), ElementsAre(kWrong));
    EXPECT_THAT(saidAfter("preskúmaj dvierka"), ElementsAre("sú zamknuté.", "vyber klúč a odomkni ich."));
    std::vector<std::string> sweep;
    for (int note = 300; note <= 1000; note += 100)
        sweep.push_back("sound " + std::to_string(note) + " set 8 100 ms");
    sweep.push_back("beep");
    EXPECT_THAT(soundsAfter("vyber klúč"), ::testing::ElementsAreArray(sweep));
    const std::vector<std::string> said = saidAfter("vyber klúč");
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0], "vybral si klúč a odomkol si trezorové dvierka.");
    EXPECT_EQ(said[2], "napíš číslo.");
    EXPECT_EQ(num("thinkey"), 2);
}

TEST_F(SafeRoom, ACorrectCodeOnTheThirdAttemptOpensTheSafe)
{
    // a blank entry tests the previous one again
    type({"vyber klúč", "124", "", "123", "i", "zober kelmar", "i"});
    EXPECT_EQ(playFrom(scene::picture, kReady), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("124"), ElementsAre("ňesprávňe.", "napíš číslo."));
    EXPECT_THAT(saidAfter(""), ElementsAre("ňesprávňe.", "napíš číslo."));
    EXPECT_THAT(saidAfter("123"), ElementsAre("kód je správny. trezor sa otvoril. je v ňom diamantový kelmar."));
    EXPECT_THAT(saidAfter("zober kelmar"), ElementsAre("zobral si diamantový kelmar."));
    const auto lists = inventories();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_THAT(lists[0], Not(Contains("diamantový kelmar,")));
    EXPECT_THAT(lists[1], Contains("diamantový kelmar,"));
    EXPECT_EQ(num("diamond"), 1);
}

TEST_F(SafeRoom, TheCodeMustMatchExactly)
{
    type({"vyber klúč", "12", "1230", "023", "123 "});
    EXPECT_EQ(playFrom(scene::picture, kReady), Ending::NeedsEntry);
    for (const char* wrong : {"12", "1230", "023"})
        EXPECT_THAT(saidAfter(wrong), ElementsAre("ňesprávňe.", "napíš číslo.")) << wrong;
    // blanks around an entry are trimmed by the input
    EXPECT_THAT(saidAfter("123 "), ElementsAre("kód je správny. trezor sa otvoril. je v ňom diamantový kelmar."));
    EXPECT_EQ(num("diamond"), 2);
}

TEST_F(SafeRoom, WrongCodesUpToTheFourthKeepAsking)
{
    type({"vyber klúč", "1", "2", "3", "4", "123"});
    EXPECT_EQ(playFrom(scene::picture, kReady), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("4"), ElementsAre("ňesprávňe.", "napíš číslo."));
    EXPECT_EQ(num("diamond"), 2);
}

TEST_F(SafeRoom, TheOpenSafeCanBeOpenedAgainAndRefilled)
{
    type({"preskúmaj dvierka", "123", "zober kelmar"});
    EXPECT_EQ(playFrom(scene::picture, "picture=2: thinkey=2: pencil=1: diamond=1: safecode$=\"123\""),
              Ending::NeedsEntry);
    const std::vector<std::string> said = saidAfter("preskúmaj dvierka");
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[0], "sú zamknuté.");
    EXPECT_EQ(said[1], "vybral si klúč a odomkol si trezorové dvierka.");
    EXPECT_THAT(saidAfter("zober kelmar"), ElementsAre("zobral si diamantový kelmar."));
    EXPECT_EQ(num("diamond"), 1);
}

// Once the safe has been opened, missing the code five times more sets off no alarm.
TEST_F(SafeRoom, FiveMissesAtTheOpenedSafeLeadBackToIt)
{
    type({"preskúmaj dvierka", "1", "2", "3", "4", "5", "x"});
    EXPECT_EQ(playFrom(scene::picture, "picture=2: thinkey=2: pencil=1: diamond=1: safecode$=\"123\""),
              Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("5"), ElementsAre("ňesprávňe."));
    EXPECT_THAT(saidAfter("x"), ElementsAre("stojíš pred", "dvierkami trezora.", "muožeš ísť na západ."));
    EXPECT_EQ(num("diamond"), 1);
}

TEST_F(SafeRoom, TheRoomIsWalkedRoundToTheTable)
{
    type({"j", "z", "s", "s", "v", "z", "j", "v", "polož obraz", "z", "s", "v"});
    EXPECT_EQ(playFrom(scene::threshold, "cassette=3: picture=1"), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("polož obraz"), ElementsAre("položil si obraz."));
    EXPECT_THAT(saidAfter("v", 3), ElementsAre("stojíš pred", "dvierkami trezora.", "muožeš ísť na západ."));
    EXPECT_EQ(num("picture"), 2);
}

} // namespace
} // namespace tavena::test
