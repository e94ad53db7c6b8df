// The square and the villa district: the church and its fee, the barber's back entrance, the
// exits with and without the diamond, and the win.

#include "program/storyfixture.h"

#include <gmock/gmock.h>

namespace tavena::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const std::string kDirections = "muožeš ísť na východ, západ, sever a juh."; // the square's and the street's
const std::string kSquare = "stojíš na zastávke na západnom okraji priestranného námestia. na severe je štadión, "
                            "z ktorého zňie hudba, na juhu holičstvo a na západe chrám.";
const std::string kCrowded = "chrám je plný ludí, ktorí obďivujú obrazy.";
const std::string kClosed = "chrám je momentálňe zatvorený.";
const std::string kEmpty = "chrám je prázdny. jeho nádherné obrazy ťa tak zaujali, že si zabudol na čas a teraz "
                           "sa musíš ponáhlať.";
const std::string kStadium = "stojíš pred tribúnou štadióna. z východu zňie hudba. muožeš ísť na východ, západ a juh.";
const std::string kGuard = "zbadal ťa strážňik a začal ťi nadávať. muožeš ísť na východ.";
const std::string kBarber =
    "vošiel si do malého holičstva. holič sedí a číta noviny, zjavňe ňemá prácu. muožeš ísť na sever a juh.";
const std::string kStreet = "si na ulici pred holičstvom. medzitým sa zotmelo a ty si vo vilovej štvrťi.";
const std::string kAccomplice = "dostihol ťa mafiakov spoločník a bez ťažkosťí ťa premohol.";
const std::string kTruck = "vošiel si priamo pod kolesá nákladného auta a ležíš v ňemocňici.";
const std::string kWon = "diamantový kelmar si zachráňil. gratulujem.";
const std::string kVillaDark = "vo vile je tma.";

struct ChurchCase {
    const char* name;
    int chance;
    std::string description;
    int described; // times, after "z" and "x"
};

class ChurchEntry : public StoryFixture, public ::testing::WithParamInterface<ChurchCase> {};

TEST_P(ChurchEntry, DrawsItsStateOnEntryOnly)
{
    type({"z", "x"});
    chances({GetParam().chance}); // "x" draws nothing more
    EXPECT_EQ(playFrom("GOTO 500"), Ending::NeedsEntry);
    EXPECT_EQ(timesSaid(GetParam().description), GetParam().described);
    EXPECT_THAT(codes(), ElementsAre(100560));
}

INSTANTIATE_TEST_SUITE_P(States, ChurchEntry,
                         ::testing::Values(ChurchCase{"Crowded", 1, kCrowded, 2}, ChurchCase{"Closed", 2, kClosed, 1},
                                           ChurchCase{"Empty", 3, kEmpty, 2}),
                         caseName<ChurchCase>);

using Church = StoryFixture;

TEST_F(Church, ClosedChimesAndSendsBackToTheSquare)
{
    type({"z"});
    chances({2});
    playFrom("GOTO 500");
    std::vector<std::string> expected = {"say vošiel si do velkého chrámu.", "say " + kClosed};
    expected.insert(expected.end(), kChime.begin(), kChime.end());
    expected.insert(expected.end(), {"pause 500", "say " + kSquare, "say " + kDirections});
    EXPECT_THAT(eventsFrom("say vošiel si do velkého chrámu."), ElementsAreArray(expected));
}

struct FeeCase {
    const char* name;
    const char* start;
    int chance;
    Ending ending;
    double money;
};

class ChurchFee : public StoryFixture, public ::testing::WithParamInterface<FeeCase> {};

TEST_P(ChurchFee, IsPaidOnTheWayOut)
{
    type({"z", "v"});
    chances({GetParam().chance});
    EXPECT_EQ(playFrom(GetParam().start), GetParam().ending);
    EXPECT_EQ(num("money"), GetParam().money);
    if (GetParam().ending == Ending::Finished)
        EXPECT_THAT(saidAfter("ňemáš peňiaze na vstupné, a tak sa von ňedostaňeš."), ElementsAre(kLost));
    else
        EXPECT_EQ(timesSaid(kSquare), 2);
}

INSTANTIATE_TEST_SUITE_P(Money, ChurchFee,
                         ::testing::Values(FeeCase{"PlentyFromTheCrowd", "money=105: GOTO 500", 1, Ending::NeedsEntry, 100},
                                           FeeCase{"ExactlyFive", "money=5: GOTO 500", 3, Ending::NeedsEntry, 0},
                                           FeeCase{"Four", "money=4: GOTO 500", 3, Ending::Finished, 0},
                                           FeeCase{"None", "GOTO 500", 1, Ending::Finished, 0}),
                         caseName<FeeCase>);

TEST_F(Church, SecondVisitWithTheLastCrownsSpentIsLost)
{
    type({"z", "v", "z", "v"});
    chances({3, 1});
    EXPECT_EQ(playFrom("money=5: GOTO 500"), Ending::Finished);
    EXPECT_EQ(timesSaid(kSquare), 2);
    EXPECT_EQ(lastSaid(), kLost);
}

TEST_F(Church, CrowdWestSwallowsThePlayer)
{
    type({"z", "z"});
    chances({1});
    EXPECT_EQ(playFrom("money=5: GOTO 500"), Ending::Finished);
    EXPECT_EQ(lastSaid(), kLost);
}

struct CandleCase {
    const char* name;
    int chance;
    std::int32_t wrongCode;
};

class Candle : public StoryFixture, public ::testing::WithParamInterface<CandleCase> {};

TEST_P(Candle, IsTakenOnceWhereverTheChurchIsOpen)
{
    type({"z", "preskúmaj sviečku", "zober sviečku", "preskúmaj sviečku", "zober sviečku", "x"});
    chances({GetParam().chance});
    EXPECT_EQ(playFrom("GOTO 500"), Ending::NeedsEntry);
    EXPECT_EQ(num("candle"), 1);
    EXPECT_EQ(timesSaid("sviečka je zhasnutá."), 1);
    EXPECT_EQ(timesSaid("zobral si sviečku."), 1);
    EXPECT_EQ(timesSaid("vidíš sviečku."), 1); // not after "x"
    EXPECT_THAT(codes(), ElementsAre(100560, GetParam().wrongCode, GetParam().wrongCode));
}

INSTANTIATE_TEST_SUITE_P(Churches, Candle,
                         ::testing::Values(CandleCase{"Crowded", 1, 300590}, CandleCase{"Empty", 3, 300670}),
                         caseName<CandleCase>);

struct MoveCase {
    const char* name;
    const char* start;
    std::vector<std::string> entries;
    Ending ending;
    std::vector<std::string> lastSaid; // what was said last, in order
    std::vector<std::int32_t> codes;
};

class Exits : public StoryFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Exits, LeadWhereTheDiamondAllows)
{
    typeAll(GetParam().entries);
    chances({3});
    EXPECT_EQ(playFrom(GetParam().start), GetParam().ending);
    const std::vector<std::string> all = spoken();
    const size_t n = GetParam().lastSaid.size();
    ASSERT_GE(all.size(), n);
    EXPECT_EQ(std::vector<std::string>(all.end() - n, all.end()), GetParam().lastSaid);
    EXPECT_EQ(codes(), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Square, Exits,
    ::testing::Values(
        MoveCase{"EastWithoutDiamondUnderTheTruck", "GOTO 500", {"v"}, Ending::Finished, {kTruck, kLost}, {}},
        MoveCase{"WestToTheChurch", "GOTO 500", {"z"}, Ending::NeedsEntry, {kEmpty, "vidíš sviečku.",
                 "muožeš ísť na východ."}, {100560}},
        MoveCase{"NorthToTheStadium", "GOTO 500", {"s"}, Ending::NeedsEntry, {kStadium}, {}},
        MoveCase{"SouthToTheBarber", "GOTO 500", {"j"}, Ending::NeedsEntry, {kBarber}, {}},
        MoveCase{"WestWithDiamond", "diamond=1: GOTO 500", {"z"}, Ending::Finished, {kAccomplice, kLost}, {100530}},
        MoveCase{"NorthWithDiamond", "diamond=1: GOTO 500", {"s"}, Ending::Finished, {kAccomplice, kLost}, {100530}},
        MoveCase{"SouthWithDiamond", "diamond=1: GOTO 500", {"j"}, Ending::Finished, {kAccomplice, kLost}, {100530}},
        MoveCase{"EastWithDiamondWins", "diamond=1: GOTO 500", {"v"}, Ending::Finished, {kWon}, {}},
        MoveCase{"EastWithDiamondInTheSafe", "diamond=2: GOTO 500", {"v"}, Ending::NeedsEntry, {kWrong}, {300520}},
        MoveCase{"HelpAtTheSquare", "GOTO 500", {"?", "i"}, Ending::NeedsEntry, {"tašku,"}, {100520, 200520}}),
    caseName<MoveCase>);

INSTANTIATE_TEST_SUITE_P(
    Stadium, Exits,
    ::testing::Values(
        MoveCase{"EastIntoTheChangingRoom", "GOTO 680", {"v"}, Ending::Finished, {kLost}, {}},
        MoveCase{"WestToTheGuard", "GOTO 680", {"z"}, Ending::NeedsEntry, {kGuard}, {}},
        MoveCase{"SouthToTheSquare", "GOTO 680", {"j"}, Ending::NeedsEntry, {kSquare, kDirections}, {}},
        MoveCase{"GuardBackEast", "GOTO 720", {"v"}, Ending::NeedsEntry, {kStadium}, {}},
        MoveCase{"GuardExamined", "GOTO 720", {"preskúmaj strážnika", "x"}, Ending::NeedsEntry,
                 {"je to bývalý futbalista, ktorý sa stará o štadión a ňikoho tu ňestrpí.", kGuard}, {}},
        MoveCase{"GuardWrong", "GOTO 720", {"j"}, Ending::NeedsEntry, {kWrong}, {300730}}),
    caseName<MoveCase>);

INSTANTIATE_TEST_SUITE_P(
    Barber, Exits,
    ::testing::Values(
        MoveCase{"SouthRefused", "GOTO 740", {"j"}, Ending::NeedsEntry,
                 {"holič ťa ňepustí ďalej, je to vchod pre personál."}, {}},
        MoveCase{"NoBottle", "GOTO 740", {"vyber flašu"}, Ending::NeedsEntry, {"žiadnu flašu ňemáš."}, {}},
        MoveCase{"BottleOpensTheDoor", "cognac=1: GOTO 740", {"vyber flašu", "j"}, Ending::NeedsEntry,
                 {kStreet, kDirections}, {}},
        MoveCase{"BottleGivenOnce", "cognac=1: GOTO 740", {"vyber flašu", "vyber flašu", "j"}, Ending::NeedsEntry,
                 {"žiadnu flašu ňemáš.", kStreet, kDirections}, {}},
        MoveCase{"BarberExamined", "GOTO 740", {"preskúmaj holiča"}, Ending::NeedsEntry,
                 {"je to ňešťastný človek s malým počtom zákazňíkov, ktorý sa poťeší aj maličkosťi."}, {}},
        MoveCase{"NorthToTheSquare", "GOTO 740", {"s"}, Ending::NeedsEntry, {kSquare, kDirections}, {}},
        MoveCase{"SouthWithDiamond", "diamond=1: barberdoor=1: GOTO 740", {"j"}, Ending::Finished,
                 {kAccomplice, kLost}, {100790}},
        MoveCase{"NorthWithDiamond", "diamond=1: GOTO 740", {"s"}, Ending::NeedsEntry, {kSquare, kDirections}, {}},
        MoveCase{"HelpAtTheBarber", "GOTO 740", {"i", "nič"}, Ending::NeedsEntry, {kWrong}, {200780, 300780}}),
    caseName<MoveCase>);

INSTANTIATE_TEST_SUITE_P(
    Street, Exits,
    ::testing::Values(
        MoveCase{"NorthToTheBarber", "GOTO 830", {"s"}, Ending::NeedsEntry, {kBarber}, {}},
        MoveCase{"SouthUnderTheTruck", "GOTO 830", {"j"}, Ending::Finished, {kTruck, kLost}, {}},
        MoveCase{"WestOnABananaSkin", "GOTO 830", {"z"}, Ending::Finished,
                 {"pošmykol si sa na banánovej šupke, zlomil si si nohu a ležíš v ňemocňici.", kLost}, {}},
        MoveCase{"EastToTheVilla", "GOTO 830", {"v"}, Ending::NeedsEntry, {kVillaDark,
                 "muožeš ísť na sever, východ a západ."}, {}},
        MoveCase{"EastWithDiamond", "diamond=1: GOTO 830", {"v"}, Ending::Finished, {kAccomplice, kLost}, {100860}},
        MoveCase{"WestWithDiamond", "diamond=1: GOTO 830", {"z"}, Ending::Finished, {kAccomplice, kLost}, {100860}},
        MoveCase{"NorthWithDiamond", "diamond=1: GOTO 830", {"s"}, Ending::NeedsEntry, {kBarber}, {}},
        MoveCase{"SouthWithDiamond", "diamond=1: GOTO 830", {"j"}, Ending::Finished, {kTruck, kLost}, {}},
        MoveCase{"HelpInTheStreet", "GOTO 830", {"?", "nič"}, Ending::NeedsEntry, {kWrong}, {100850, 300850}}),
    caseName<MoveCase>);

using VillaDistrict = StoryFixture;

TEST_F(VillaDistrict, BarbersTuneLeadsIntoTheStreet)
{
    type({"j"});
    playFrom("barberdoor=1: GOTO 740");
    EXPECT_THAT(sounds(), ElementsAre("sound 405 set 8 130 ms", "sound 405 set 8 130 ms", "sound 541 set 8 260 ms",
                                      "sound 541 set 8 260 ms", "sound 680 set 8 130 ms", "sound 680 set 8 130 ms",
                                      "sound 607 set 8 130 ms", "sound 541 set 8 130 ms", "sound 510 set 8 260 ms",
                                      "sound 454 set 8 260 ms", "sound 0 set 8 700 ms"));
    EXPECT_THAT(saidAfter(kBarber), ElementsAre(kStreet, kDirections));
}

TEST_F(VillaDistrict, FallIsTwentyThreeNotesDownThenAClick)
{
    type({"z"});
    playFrom("GOTO 830");
    std::vector<std::string> expected;
    for (int note = 500; note >= 60; note -= 20)
        expected.push_back("sound " + std::to_string(note) + " set 5 5 ms");
    expected.push_back("click 19");
    EXPECT_THAT(sounds(), ElementsAreArray(expected));
}

TEST_F(VillaDistrict, DiamondCarriedHomeWins)
{
    type({"s", "s", "v"});
    EXPECT_EQ(playFrom("diamond=1: money=5: GOTO 830"), Ending::Finished);
    std::vector<std::string> expected = kHorn;
    expected.insert(expected.end(), {"say nastúpil si do autobusu, ten sa pohol a tvoji prenasledovatelia zostali vonku.",
                                     "sound 1000 500 set 1 225 ms", "sound 1250 625 set 1 225 ms",
                                     "sound 1500 750 set 1 225 ms", "sound 2000 1000 set 1 760 ms", "say " + kWon});
    EXPECT_THAT(eventsFrom(kHorn.front()), ElementsAreArray(expected));
    EXPECT_FALSE(said(kLost));
    EXPECT_EQ(num("diamond"), 0);
    EXPECT_EQ(num("money"), 0);
}

// Home, town and square played as the way through goes, from the start to the villa's street.
TEST_F(VillaDistrict, TheWayThroughReachesTheStreet)
{
    std::vector<std::string> entries(kHomeSolved);
    entries.insert(entries.end(), {"j", "kup cigarety", "j", "kup flašu", "kup dýku", "s", "s", "s", "kup lístky",
                                   "j", "nastúp", "z", "zober sviečku", "v", "j", "vyber flašu", "j"});
    typeAll(entries);
    chances({1, 3, 2, 3}); // the first bus, the bus after the kiosk, the one after the machine, the church
    EXPECT_EQ(play(), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("holič sa poťešil a odomkol ťi vchod."), ElementsAre(kStreet, kDirections));
    EXPECT_THAT(codes(), ElementsAre(100110, 100140, 230, 100250, 100250, 100250, 100560));
    EXPECT_FALSE(said(kWrong));
    for (const char* name : {"pencil", "candle", "barberdoor", "cigarettes", "dagger", "tickets"})
        EXPECT_EQ(num(name), 1) << name;
    for (const char* name : {"pouch", "cognac", "money", "phone"})
        EXPECT_EQ(num(name), 0) << name;
}

} // namespace
} // namespace tavena::test
