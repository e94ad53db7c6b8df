// Around the villa: the fence, the yard's instructions, the dagger, the two fights with their
// reaction windows, the collar and the key, the window and its wire, the front with the car.

#include "program/villafixture.h"

#include <gmock/gmock.h>

namespace tavena::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class AroundTheVilla : public VillaFixture {};

TEST_F(AroundTheVilla, TheFenceMustBeSeenBeforeTheYard)
{
    type({"z", "preskúmaj plot", "z"});
    EXPECT_EQ(playFrom(scene::deadEnd, "yardbriefed=1"), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("z"), ElementsAre(kWrong));
    EXPECT_EQ(num("fenceseen"), 1);
    EXPECT_THAT(saidAfter("z", 2), Contains(::testing::HasSubstr("velký čierny pes")));
}

TEST_F(AroundTheVilla, TheYardGivesItsInstructionsOnce)
{
    type({"x"});
    EXPECT_EQ(playFrom(scene::yard), Ending::NeedsEntry);
    EXPECT_EQ(num("yardbriefed"), 1);

    std::vector<std::string> clicks(11, "click 9");
    std::vector<std::string> want = {"say takúto situáciu naznačím zvukom"};
    want.insert(want.end(), clicks.begin(), clicks.end());
    // a leading comma is heard as a pause
    for (const char* e : {"pause 300", "say prvý bod,", "beep", "pause 300", "say pohyb vpravo; ,druhý bod,", "beep",
                          "pause 300", "say pohyb dopredu; ,tretí bod,", "beep", "pause 300"})
        want.push_back(e);
    // the right, front and left signals, each named after it
    for (const char* e : {"click 1", "click 1", "click 1", "click 19", "sound 0 set 1 500 ms", "say zprava, alebo vpravo;",
                          "click 1", "click 1", "click 1", "sound 0 set 1 500 ms", "say spredu, alebo dopredu;",
                          "click 1", "click 1", "click 1", "beep", "sound 0 set 1 500 ms", "say zlava, alebo vlavo.",
                          "pause 10000"})
        want.push_back(e);
    const std::vector<std::string> all = events();
    EXPECT_TRUE(inOrder(all, want)) << lastEvents(80);
    const auto pause = std::find(all.begin(), all.end(), "pause 10000");
    ASSERT_NE(pause, all.end());
    EXPECT_TRUE(inOrder({pause, all.end()}, {"say vošiel si na dvor. všaďe je tma, len v jednom okňe na poschodí "
                                             "slabo svieťi svetlo."}));

    // "x" shows the dog at once
    const std::vector<std::string> again = after("x");
    EXPECT_THAT(again, Not(Contains("say takúto situáciu naznačím zvukom")));
    EXPECT_THAT(soundsAfter("x"), IsEmpty());
    ASSERT_EQ(again.size(), 2u);
    EXPECT_THAT(again[1], ::testing::HasSubstr("velký čierny pes"));
}

struct DaggerCase {
    const char* name;
    const char* presets;
    std::vector<std::string> commands;
    std::string lastReply; // to the last command
    bool lost;
};

void PrintTo(const DaggerCase& c, std::ostream* os) { *os << c.name; }

class DaggerRules : public VillaFixture, public ::testing::WithParamInterface<DaggerCase> {};

TEST_P(DaggerRules, InTheYard)
{
    const DaggerCase& c = GetParam();
    for (const std::string& command : c.commands)
        type({command});
    const Ending ending = playFrom(scene::yard, c.presets);
    const std::vector<std::string> reply =
        saidAfter(c.commands.back(), static_cast<int>(std::count(c.commands.begin(), c.commands.end(), c.commands.back())));
    ASSERT_FALSE(reply.empty()) << lastEvents();
    EXPECT_THAT(reply.front(), ::testing::HasSubstr(c.lastReply));
    if (c.lost) {
        EXPECT_EQ(ending, Ending::Finished);
        EXPECT_EQ(reply.back(), kLose);
    } else {
        EXPECT_EQ(ending, Ending::NeedsEntry);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DaggerRules,
    ::testing::Values(DaggerCase{"BareHands", "yardbriefed=1: dagger=1", {"z"}, "s holými rukami", true},
                      DaggerCase{"NoDaggerToDraw", "yardbriefed=1", {"vyber dýku"}, "ňemáš žiadnu dýku", true},
                      DaggerCase{"DrawnTwice", "yardbriefed=1: dagger=1", {"vyber dýku", "vyber dýku"}, kWrong, false},
                      DaggerCase{"DeadDogLetsThrough", "yardbriefed=1: dogdead=1", {"z"}, "na zemi leží zabitý pes.",
                                 false},
                      // The dagger stays in the dead dog; a dead dog does not bite.
                      DaggerCase{"NothingToDrawFromTheDeadDog", "yardbriefed=1: dogdead=1", {"vyber dýku"}, kWrong,
                                 false}),
    [](const auto& test) { return std::string(test.param.name); });

// One fight from its start: the draws, the keys each INKEY$ finds, and what is said from the
// first warning on.
struct FightCase {
    const char* name;
    bool dog;
    std::vector<int> chances;
    std::vector<std::string> keys;
    std::vector<std::string> said;
    bool lost;
};

void PrintTo(const FightCase& c, std::ostream* os) { *os << c.name; }

class Fights : public VillaFixture, public ::testing::WithParamInterface<FightCase> {};

TEST_P(Fights, ReactionDecides)
{
    const FightCase& c = GetParam();
    for (int chance : c.chances)
        chances({chance});
    for (const std::string& key : c.keys)
        pressKeys({key});
    Ending ending;
    if (c.dog) {
        type({"vyber dýku", "z"});
        ending = playFrom(scene::yard, "yardbriefed=1: dagger=1");
    } else {
        ending = playFrom(scene::villaFront, "diamond=1");
    }
    std::vector<std::string> want = c.said;
    if (c.lost)
        want.push_back(kLose);
    EXPECT_TRUE(inOrder(spoken(), want)) << lastEvents();
    EXPECT_EQ(ending, c.lost ? Ending::Finished : Ending::NeedsEntry);
    if (!c.lost) {
        EXPECT_EQ(num(c.dog ? "dogdead" : "fightwon"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fights,
    ::testing::Values(
        FightCase{"DogWrongKey", true, {2}, {"a"}, {"minul si psa. skočil na ťa a prehrýzol ťi hrdlo."}, true},
        FightCase{"DogNoKey", true, {1}, {}, {"pes bol rýchlejší ako ty."}, true},
        FightCase{"DogOtherKeyThenNone", true, {3}, {"x"}, {"pes bol rýchlejší ako ty."}, true},
        FightCase{"DogLastPassWrongKey", true, {3}, {"", "", "", "", "x"},
                  {"minul si psa. skočil na ťa a prehrýzol ťi hrdlo."}, true},
        FightCase{"DogThreeRounds", true, {1, 2, 3, 3, 2, 1}, {"", "", "'", "a", ","},
                  {"psa si zraňil. chystá sa na nový útok.", "pes v poslednej chvíli odskočil. a znova útočí.",
                   "výborňe! psa si zabil.", "pes sa zvalil na zem."},
                  false},
        FightCase{"FistWrongKey", false, {1}, {","},
                  {"bráň sa!", "na útok si zareagoval ňesprávňe a dobre mierená rana ťa zvalila na zem."}, true},
        FightCase{"FistNoKey", false, {2}, {}, {"bráň sa!", "mafiak bol rýchlejší ako ty."}, true},
        FightCase{"FistThreeRounds", false, {2, 2, 1, 1, 3, 3}, {",", "x", "'", "a"},
                  {"bráň sa!", "úďer bol slabý.", "mafiak sa tvojej raňe vyhol.", "výborňe!",
                   "mafiak stáva po súboji zo zeme. uťekaj!", "muožeš ísť na sever, východ a západ."},
                  false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AroundTheVilla, AFightRoundSoundsWarningSignalAndWindow)
{
    chances({1, 1});
    pressKeys({"", "'"});
    type({"vyber dýku", "z"});
    EXPECT_EQ(playFrom(scene::yard, "yardbriefed=1: dagger=1"), Ending::NeedsEntry);
    std::vector<std::string> want(11, "click 9");
    for (const char* e : {"sound 0 set 1 500 ms", "click 1", "click 1", "click 1", "beep", "sound 0 set 1 500 ms",
                          "click 9", "click 9"})
        want.push_back(e);
    EXPECT_THAT(soundsAfter("z"), ::testing::ElementsAreArray(want));
}

TEST_F(AroundTheVilla, TheCollarHidesTheThinKey)
{
    type({"zober klúč", "preskúmaj obojok", "zober klúč", "preskúmaj obojok", "zober klúč"});
    EXPECT_EQ(playFrom(scene::backWall, "dogdead=1"), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("zober klúč"), ElementsAre(kWrong));
    EXPECT_THAT(saidAfter("preskúmaj obojok"), ElementsAre("obojok je z pevnej kože.", "pod ním je ťenký klúč."));
    EXPECT_THAT(saidAfter("zober klúč", 2), ElementsAre("zobral si klúč."));
    EXPECT_THAT(saidAfter("preskúmaj obojok", 2), ElementsAre("obojok je z pevnej kože."));
    EXPECT_THAT(saidAfter("zober klúč", 3), ElementsAre(kWrong));
    EXPECT_EQ(num("thinkey"), 1);
}

TEST_F(AroundTheVilla, TheDogFallsOnceAndKeepsTheDagger)
{
    type({"x"});
    EXPECT_EQ(playFrom(scene::backWall, "dagger=2"), Ending::NeedsEntry);
    EXPECT_THAT(spoken(), ElementsAre("pes sa zvalil na zem.", "si pri zadnom múre vily.",
                                      "na zemi ležia pohoďené kliešťe.", "muožeš ísť na východ a juh.",
                                      "na zemi leží zabitý pes.", "si pri zadnom múre vily.",
                                      "na zemi ležia pohoďené kliešťe.", "muožeš ísť na východ a juh."));
    EXPECT_EQ(num("dagger"), 0);
}

TEST_F(AroundTheVilla, WithoutPliersTheWireStaysAndTheStudyRaisesTheAlarm)
{
    chances({1, 1, 1});
    type({"preskúmaj okno", "z"});
    EXPECT_EQ(playFrom(scene::underWindow), Ending::Finished);
    const std::vector<std::string> reply = saidAfter("preskúmaj okno");
    ASSERT_EQ(reply.size(), 2u);
    EXPECT_EQ(reply[0], "okno je pootvorené.");
    EXPECT_THAT(reply[1], ::testing::HasSubstr("druot alarmu"));
    EXPECT_TRUE(inOrder(saidAfter("z"), {"vošiel si do malej miestnosti vo vile.",
                                         "tvoj unáhlený pohyb spustil alarm. si straťený.", kLose}));
}

TEST_F(AroundTheVilla, WithPliersTheWireIsCutQuietlyOnce)
{
    chances({1, 1, 1});
    type({"preskúmaj okno", "preskúmaj okno"});
    EXPECT_EQ(playFrom(scene::underWindow, "pliers=1"), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("preskúmaj okno"), ElementsAre("okno je pootvorené."));
    EXPECT_THAT(saidAfter("preskúmaj okno", 2), ElementsAre(kWrong));
    EXPECT_EQ(num("wirecut"), 1);
}

TEST_F(AroundTheVilla, EachViewUnderTheWindowDrawsThePlacesAgain)
{
    chances({1, 2, 3, 3, 1, 2});
    type({"x"});
    EXPECT_EQ(playFrom(scene::underWindow), Ending::NeedsEntry);
    EXPECT_EQ(num("recorderplace"), 3);
    EXPECT_EQ(num("broomplace"), 1);
    EXPECT_EQ(num("chairplace"), 2);
    EXPECT_THAT(codes(), ElementsAre(101340, 201340, 301340, 101340, 201340, 301340));
}

TEST_F(AroundTheVilla, TheFrontInTheDarkAndWithTheDiamond)
{
    type({"?", "i", "nič", "x"});
    EXPECT_EQ(playFrom(scene::villaFront), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("x"), ElementsAre(::testing::HasSubstr("stojíš pred vilou kamélia"), "vo vile je tma.",
                                            "muožeš ísť na sever, východ a západ."));
    EXPECT_THAT(codes(), ElementsAre(100970, 200970, 300970));
}

TEST_F(AroundTheVilla, AfterTheFightTheOwnerOnlyGetsUp)
{
    type({"x"});
    EXPECT_EQ(playFrom(scene::villaFront, "diamond=1: fightwon=1"), Ending::NeedsEntry);
    std::vector<std::string> horn = {"sound 300 600 1200 2400 set 0 200 ms", "sound 300 600 1200 2400 set 0 600 ms"};
    EXPECT_THAT(soundsAfter("x"), ::testing::ElementsAreArray(horn));
    EXPECT_THAT(saidAfter("x"), ElementsAre(::testing::HasSubstr("stojíš pred vilou kamélia"),
                                            "pri chodníku zastavilo auto.", ::testing::HasSubstr("zatrúbil"),
                                            "mafiak stáva po súboji zo zeme. uťekaj!",
                                            "muožeš ísť na sever, východ a západ."));
}

} // namespace
} // namespace tavena::test
