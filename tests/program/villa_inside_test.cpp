// Inside the villa: the study's telephone and the dark corridor, the keys of the west door,
// the recording and the pencil, the matches, the bucket, where the broom and the chair
// stand, and the basement's stairs, corridors and small door.

#include "program/villafixture.h"

#include <gmock/gmock.h>

namespace tavena::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

class InsideTheVilla : public VillaFixture {};

struct CallCase {
    int chance;
    std::int32_t code;
    std::vector<std::string> sounds;
    bool corridorIsSafe;
};

void PrintTo(const CallCase& c, std::ostream* os) { *os << "chance " << c.chance; }

class StudyTelephone : public VillaFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(StudyTelephone, TheLastCallDecidesTheCorridor)
{
    const CallCase& c = GetParam();
    chances({c.chance});
    type({"z", "preskúmaj kufor", "zober telefón", "z"});
    const Ending ending = playFrom(scene::study, "wirecut=1: pliers=1");
    EXPECT_THAT(saidAfter("z"), ElementsAre(kWrong)); // not before the suitcase
    EXPECT_THAT(codes(), ElementsAre(301410, 101430, c.code));
    EXPECT_THAT(soundsAfter("zober telefón"), ElementsAreArray(c.sounds));
    const std::vector<std::string> corridor = saidAfter("z", 2);
    ASSERT_FALSE(corridor.empty());
    EXPECT_EQ(corridor.front(), "si na začiatku tmavej chodby.");
    EXPECT_EQ(ending, c.corridorIsSafe ? Ending::NeedsEntry : Ending::Finished);
    EXPECT_EQ(corridor.back() == kLose, !c.corridorIsSafe);
}

std::vector<std::string> busyTone()
{
    return std::vector<std::string>(5, "sound 500 set 8 150 ms");
}

std::vector<std::string> noAnswerTone()
{
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i) {
        out.push_back("sound 500 set 8 300 ms");
        out.push_back("sound 500 set 8 550 ms");
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Calls, StudyTelephone,
                         ::testing::Values(CallCase{1, 201430, {}, true}, CallCase{2, 301430, busyTone(), false},
                                           CallCase{3, 401430, noAnswerTone(), false}));

TEST_F(InsideTheVilla, TheOverheardCallIsSpokenInTwoVoices)
{
    chances({1});
    type({"preskúmaj kufor", "zober telefón"});
    EXPECT_EQ(playFrom(scene::study, "wirecut=1: pliers=1"), Ending::NeedsEntry);
    const std::vector<std::string> call = after("zober telefón");
    EXPECT_TRUE(inOrder(call, {"pitch 42", "pitch 45", "pitch 42", "pitch 44"}));
    EXPECT_EQ(saidAfter("zober telefón").size(), 3u);
    EXPECT_EQ(num("callresult"), 1);
}

TEST_F(InsideTheVilla, ViewingTheStudyAgainForgetsTheCall)
{
    chances({1, 1});
    type({"preskúmaj kufor", "zober telefón", "x", "z", "zober telefón", "z"});
    EXPECT_EQ(playFrom(scene::study, "wirecut=1: pliers=1"), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("z"), ElementsAre(kWrong));
    EXPECT_THAT(saidAfter("z", 2), Contains("si na začiatku tmavej chodby."));
}

TEST_F(InsideTheVilla, OnlyTheLastPickUpCounts)
{
    chances({1, 2});
    type({"preskúmaj kufor", "zober telefón", "zober telefón", "z"});
    EXPECT_EQ(playFrom(scene::study, "wirecut=1: pliers=1"), Ending::Finished);
    EXPECT_EQ(spoken().back(), kLose);
}

struct KeyCase {
    const char* name;
    const char* presets;
    std::vector<std::string> takeOut; // the reply to "vyber klúč"
    std::vector<std::string> door;    // the reply to "z" after it
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class WestDoor : public VillaFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WestDoor, OpensOnlyToTheBunchOfKeys)
{
    const KeyCase& c = GetParam();
    type({"z", "vyber klúč", "z"});
    playFrom(scene::darkCorridor, std::string("callresult=1: cassette=3: ") + c.presets);
    EXPECT_THAT(saidAfter("vyber klúč"), ElementsAreArray(c.takeOut));
    std::vector<std::string> door = saidAfter("z", 2);
    door.resize(std::min(door.size(), c.door.size()));
    EXPECT_THAT(door, ElementsAreArray(c.door));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WestDoor,
    ::testing::Values(
        KeyCase{"NoKey", "", {"ňemáš žiadny klúč."}, {"dvere sú zamknuté.", "ňemáš žiadny klúč."}},
        KeyCase{"ThinKeyOnly", "thinkey=1", {"vybral si klúč."}, {"dvere sú zamknuté.", "ňemáš správny klúč."}},
        KeyCase{"BunchOfKeys", "thinkey=1: keybunch=1", {"vybral si klúč."},
                {"dvere sú zamknuté.", "odomkol si ich klúčom.", "stojíš na prahu menšej izby."}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(InsideTheVilla, TheBunchMustBeTakenOutBeforeTheDoorOpens)
{
    type({"z", "vyber klúč", "vyber klúč"});
    EXPECT_EQ(playFrom(scene::darkCorridor, "callresult=1: keybunch=1"), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("z"), ElementsAre("dvere sú zamknuté.", "vyber klúč a odomkni ich."));
    EXPECT_THAT(saidAfter("vyber klúč", 2), ElementsAre(kWrong));
    EXPECT_EQ(num("westkey"), 1);
}

TEST_F(InsideTheVilla, WithTheDiamondTheCorridorLeadsOnlyOut)
{
    type({"v", "j"});
    EXPECT_EQ(playFrom(scene::darkCorridor, "callresult=1: diamond=1: fightwon=1"), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("v"), ElementsAre(HasSubstr("zabuchli")));
    EXPECT_THAT(saidAfter("j"), Contains("pri chodníku zastavilo auto."));
}

TEST_F(InsideTheVilla, TheRecordingRedrawsShortCodesAndPlaysOnce)
{
    // "0.5", ".25" and "012" sort before "100"
    draws({0.5, 0.25, 0.012, 0.1234});
    type({"polož kazetu", "x", "polož kazetu"});
    EXPECT_EQ(playFrom(scene::salonMiddle, "recorderplace=3: cassette=1"), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("polož kazetu"),
                ElementsAre("magnetofón sa rozbehol a z reproduktora sa ozval hlas: heslo trezora je ", "234"));
    EXPECT_EQ(str("safecode$"), "234");
    EXPECT_EQ(num("cassette"), 3);
    EXPECT_THAT(saidAfter("x"), ElementsAre("stojíš v streďe izby. muožeš ísť na východ."));
    EXPECT_THAT(saidAfter("polož kazetu", 2), ElementsAre(kWrong));
    EXPECT_THAT(codes(), ElementsAre(301620, 101630));
    // the code ends the line the recorder's words began
    EXPECT_THAT(screen(), Contains(HasSubstr("heslo trezora je 234")));
}

TEST_F(InsideTheVilla, ThePencilRollsAwayAndTheBroomBringsItBack)
{
    draws({0.123});
    type({"polož kazetu", "x", "?", "i", "nič", "vyber ceruzku", "x"});
    EXPECT_EQ(playFrom(scene::largerRoom, "recorderplace=1: cassette=1: pencil=1: broom=1"), Ending::NeedsEntry);
    const std::vector<std::string> fell = saidAfter("polož kazetu");
    ASSERT_EQ(fell.size(), 3u);
    EXPECT_THAT(fell[2], HasSubstr("ceruzka"));
    EXPECT_THAT(saidAfter("x"), ElementsAre(fell[2])); // no new code
    EXPECT_THAT(codes(), ElementsAre(301790, 101670, 201670, 301670));
    EXPECT_THAT(saidAfter("vyber ceruzku"), ElementsAre(HasSubstr("metlou")));
    EXPECT_THAT(saidAfter("x", 2), ElementsAre(HasSubstr("večšej izby"), "na malej skryňke je magnetofón.",
                                               "muožeš ísť na západ."));
    EXPECT_EQ(num("pencil"), 1);
    EXPECT_EQ(str("safecode$"), "123");
}

struct MatchesCase {
    int candle;
    std::vector<std::string> reply;
};

void PrintTo(const MatchesCase& c, std::ostream* os) { *os << "candle " << c.candle; }

class Matches : public VillaFixture, public ::testing::WithParamInterface<MatchesCase> {};

TEST_P(Matches, LightTheCandleWhenItIsCarried)
{
    type({"preskúmaj okno", "zober zápalky", "preskúmaj okno", "zober zápalky"});
    playFrom(scene::southWindow, "candle=" + std::to_string(GetParam().candle));
    EXPECT_THAT(saidAfter("preskúmaj okno"), ElementsAre("za oknom je velká tma.", "na podokenici sú položené zápalky."));
    EXPECT_THAT(saidAfter("zober zápalky"), ElementsAreArray(GetParam().reply));
    EXPECT_THAT(saidAfter("preskúmaj okno", 2), ElementsAre("za oknom je velká tma."));
    EXPECT_THAT(saidAfter("zober zápalky", 2), ElementsAre(kWrong));
}

INSTANTIATE_TEST_SUITE_P(Candle, Matches,
                         ::testing::Values(MatchesCase{0, {"zobral si zápalky"}},
                                           MatchesCase{1, {"zobral si zápalky", "a zapálil si sviečku."}}));

TEST_F(InsideTheVilla, TheBucketMustBeCarriedAndLeftInTheSmallerRoom)
{
    type({"z", "preskúmaj kúpelňu", "zober vedro", "preskúmaj kúpelňu", "z", "z", "v", "preskúmaj miestnosť",
          "polož vedro", "preskúmaj miestnosť", "v"});
    EXPECT_EQ(playFrom(scene::bathroom, "broomplace=1"), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("z"), ElementsAre("zabudol si na vedro."));
    EXPECT_THAT(saidAfter("preskúmaj kúpelňu"), ElementsAre("v kúpelni ňie je nič zvláštne.", "stojí tu prázdne vedro."));
    EXPECT_THAT(saidAfter("preskúmaj kúpelňu", 2), ElementsAre("v kúpelni ňie je nič zvláštne."));
    EXPECT_THAT(saidAfter("z", 2), ElementsAre(HasSubstr("severnom koňci")));
    EXPECT_THAT(saidAfter("v"), ElementsAre(kWrong)); // carrying the bucket
    EXPECT_THAT(saidAfter("preskúmaj miestnosť"), ElementsAre(HasSubstr("ňie je zariaďená")));
    EXPECT_THAT(saidAfter("preskúmaj miestnosť", 2),
                ElementsAre(HasSubstr("ňie je zariaďená"), "vedla dverí stojí prázdne vedro."));
    EXPECT_THAT(saidAfter("v", 2), ElementsAre(HasSubstr("severnom koňci")));
    EXPECT_EQ(num("bucket"), 2);
}

// A room where the broom or the chair may stand, by its place variable.
struct Room {
    const char* name;
    int scene;
    const char* place; // the variable naming where the thing stands
    int here;          // its value for this room
    const char* examine;
    std::string mention;
    const char* take;
    std::string taken;
    const char* carried; // the variable set when taken
};

const Room kRooms[] = {
    {"Kitchen", scene::kitchen, "broomplace", 3, "preskúmaj kuchyňu", "vedla dverí je opretá metla.", "zober metlu",
     "zobral si metlu.", "broom"},
    {"Bathroom", scene::bathroom, "broomplace", 2, "preskúmaj kúpelňu", "vedla dverí je opretá metla.", "zober metlu",
     "zobral si metlu.", "broom"},
    {"Balcony", scene::balcony, "broomplace", 1, "preskúmaj balkón", "o zábradlie je opretá metla.", "zober metlu",
     "zobral si metlu.", "broom"},
    {"Laundry", scene::laundry, "chairplace", 1, "preskúmaj práčovňu", "pri dverách je stolička.", "zober stoličku",
     "zobral si stoličku.", "chair"},
    {"BoilerRoom", scene::boilerRoom, "chairplace", 2, "preskúmaj kotol", "pri dverách je stolička.",
     "zober stoličku", "zobral si stoličku.", "chair"},
    {"Cellar", scene::cellar, "chairplace", 3, "preskúmaj pivnicu", "pri dverách je stolička.", "zober stoličku",
     "zobral si stoličku.", "chair"},
};

void PrintTo(const Room& room, std::ostream* os) { *os << room.name; }

class WhereThingsStand : public VillaFixture, public ::testing::WithParamInterface<std::tuple<Room, int>> {};

TEST_P(WhereThingsStand, OnlyInTheRoomTheDrawNamed)
{
    const Room& room = std::get<0>(GetParam());
    const int place = std::get<1>(GetParam());
    const bool here = place == room.here;
    type({room.examine, room.take, room.examine});
    playFrom(room.scene, std::string(room.place) + "=" + std::to_string(place));
    auto mentions = [&](int occurrence) {
        const std::vector<std::string> said = saidAfter(room.examine, occurrence);
        return std::find(said.begin(), said.end(), room.mention) != said.end();
    };
    EXPECT_EQ(mentions(1), here);
    EXPECT_THAT(saidAfter(room.take), ElementsAre(here ? room.taken : kWrong));
    EXPECT_FALSE(mentions(2));
    EXPECT_EQ(num(room.carried), here ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Places, WhereThingsStand, ::testing::Combine(::testing::ValuesIn(kRooms), ::testing::Range(1, 4)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "Place" +
                                    std::to_string(std::get<1>(test.param));
                         });

TEST_F(InsideTheVilla, ComingUpFromTheBasementSkipsTheLightCheck)
{
    type({"h", "x"});
    EXPECT_EQ(playFrom(scene::basementRooms), Ending::Finished);
    EXPECT_THAT(saidAfter("h"), ElementsAre(HasSubstr("si na medziposchodí")));
    EXPECT_THAT(soundsAfter("x"), ElementsAreArray(fall()));
    EXPECT_EQ(spoken().back(), kLose);
}

TEST_F(InsideTheVilla, TheBasementCorridorIsEnteredFromAboveOnly)
{
    type({"z", "v", "x"});
    EXPECT_EQ(playFrom(scene::basementRooms), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("v"), ElementsAre(HasSubstr("krátkej širokej chodbe")));
    EXPECT_THAT(saidAfter("x"), ElementsAre("vošiel si do suterénnych priestorov.", HasSubstr("krátkej širokej chodbe")));
}

TEST_F(InsideTheVilla, TheSmallCorridorHasNoHelp)
{
    type({"?", "i"});
    EXPECT_EQ(playFrom(scene::smallCorridor), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("?"), ElementsAre(kWrong));
    EXPECT_THAT(codes(), ElementsAre(202470, 102470));
}

TEST_F(InsideTheVilla, TheChairIsPutDownOnce)
{
    type({"polož stoličku", "zober klúče", "polož stoličku"});
    EXPECT_EQ(playFrom(scene::alcove, "chair=1: cigarettes=1: screwdriver=1"), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("polož stoličku"),
                ElementsAre("položil si stoličku, aby si dočiahol na dvierka.", "vystúp na ňu a vyber šrobovák."));
    EXPECT_THAT(saidAfter("zober klúče"), ElementsAre(kWrong));
    EXPECT_THAT(saidAfter("polož stoličku", 2), ElementsAre("už si ju položil", kWrong));
    EXPECT_THAT(soundsAfter("polož stoličku", 2),
                ElementsAre("sound 680 set 1 120 ms", "sound 850 set 1 120 ms", "sound 1019 set 1 120 ms"));
    EXPECT_THAT(codes(), ElementsAre(102640, 102650));
}

struct SmallDoorCase {
    int chair, screwdriver;
    std::vector<std::string> examine; // "preskúmaj dvierka"
    std::vector<std::string> open;    // "vyber šrobovák"
};

void PrintTo(const SmallDoorCase& c, std::ostream* os) { *os << "chair " << c.chair << " screwdriver " << c.screwdriver; }

class SmallDoor : public VillaFixture, public ::testing::WithParamInterface<SmallDoorCase> {};

TEST_P(SmallDoor, AnswersByChairAndScrewdriver)
{
    const SmallDoorCase& c = GetParam();
    type({"preskúmaj dvierka", "vyber šrobovák"});
    playFrom(scene::alcove, "chair=" + std::to_string(c.chair) + ": screwdriver=" + std::to_string(c.screwdriver));
    EXPECT_THAT(saidAfter("preskúmaj dvierka"), ElementsAreArray(c.examine));
    const std::vector<std::string> open = saidAfter("vyber šrobovák");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_THAT(open[0], HasSubstr(c.open[0]));
}

const std::string kLocked = "dvierka sú zamknuté. otvoríš ich šrobovákom.";

INSTANTIATE_TEST_SUITE_P(
    States, SmallDoor,
    ::testing::Values(SmallDoorCase{0, 0, {kLocked, "sú vysoko."}, {"dvierka sú vysoko. ňedočiahňeš na ňe."}},
                      SmallDoorCase{1, 1, {kLocked, "sú vysoko."}, {"musíš najskuor položiť stoličku."}},
                      SmallDoorCase{2, 0, {kLocked}, {"ňemáš šrobovák, s ktorým by si dvierka otvoril."}},
                      SmallDoorCase{2, 1, {kLocked}, {"zvezok klúčov"}},
                      SmallDoorCase{2, 2, {"dvierka sú otvorené."}, {"šrobovák si už vybral a dvierka sú otvorené."}}));

} // namespace
} // namespace tavena::test
