// Every way the villa ends a game: each losing move with its line, and the alarm, doorbell,
// accomplice and truck endings, each with its sounds in order.

#include "program/villafixture.h"

#include <gmock/gmock.h>

namespace tavena::test {
namespace {

using ::testing::ElementsAreArray;

struct EndingCase {
    const char* name;
    int scene;
    std::string presets;
    std::vector<int> chances;
    std::vector<std::string> commands;
    // Pieces of what the last command makes the program say, in order; the lose line follows.
    std::vector<std::string> said;
    // Every sound after the last command.
    std::vector<std::string> sounds;
    std::vector<double> draws = {}; // after the chances
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kAlarm(31, "sound 1800 set 4 50 ms");
const std::vector<std::string> kDoorbell(10, "sound 1800 set 4 50 ms");
const std::vector<std::string> kFall = [] {
    std::vector<std::string> out;
    for (int note = 500; note >= 50; note -= 20)
        out.push_back("sound " + std::to_string(note) + " set 5 5 ms");
    out.push_back("click 19");
    return out;
}();
const std::vector<std::string> kHorn = {"sound 300 600 1200 2400 set 0 200 ms", "sound 300 600 1200 2400 set 0 600 ms"};

class VillaEndings : public VillaFixture, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(VillaEndings, EndTheGame)
{
    const EndingCase& c = GetParam();
    for (int chance : c.chances)
        chances({chance});
    for (double draw : c.draws)
        draws({draw});
    for (const std::string& command : c.commands)
        type({command});
    ASSERT_EQ(playFrom(c.scene, c.presets), Ending::Finished) << lastEvents();

    const std::string& last = c.commands.back();
    const int occurrence = static_cast<int>(std::count(c.commands.begin(), c.commands.end(), last));
    const std::vector<std::string> said = saidAfter(last, occurrence);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), kLose);
    auto line = said.begin();
    for (const std::string& piece : c.said) {
        line = std::find_if(line, said.end(), [&](const std::string& s) { return s.find(piece) != std::string::npos; });
        ASSERT_NE(line, said.end()) << "\"" << piece << "\" not said in order\n" << lastEvents();
        ++line;
    }
    EXPECT_THAT(soundsAfter(last, occurrence), ElementsAreArray(c.sounds));
}

INSTANTIATE_TEST_SUITE_P(
    Lose, VillaEndings,
    ::testing::Values(
        EndingCase{"TreeWhileTheDogLives", scene::yard, "yardbriefed=1", {}, {"j"},
                   {"narazil do stromu", "skočil po krku"}, {"click 19"}},
        EndingCase{"TreeAfterTheDog", scene::yard, "dogdead=1", {}, {"j"},
                   {"narazil do stromu", "pritom si sa ťažko poranil."}, {"click 19"}},
        EndingCase{"KnifeAfterTheBusyTone", scene::study, "wirecut=1: pliers=1", {2},
                   {"preskúmaj kufor", "zober telefón", "z"}, {"si na začiatku tmavej chodby.", "ňuož"}, {}},
        EndingCase{"KnifeAfterNoAnswer", scene::study, "wirecut=1: pliers=1", {3},
                   {"preskúmaj kufor", "zober telefón", "z"}, {"si na začiatku tmavej chodby.", "ňuož"}, {}},
        EndingCase{"PouchOnTheStairs", scene::corridor, "pouch=1", {}, {"h"}, {"púzdro"}, {}},
        EndingCase{"PencilWithoutTheBroom", scene::salonMiddle, "recorderplace=3: cassette=1: pencil=1", {},
                   {"polož kazetu", "vyber ceruzku"}, {"váza"}, {}, {0.123}},
        EndingCase{"DownWithoutMatches", scene::upperCorridor, "candle=1", {}, {"d"}, {"spadol si na schodoch"}, kFall},
        EndingCase{"DownWithoutCandle", scene::upperCorridor, "matches=1", {}, {"d"}, {"spadol si na schodoch"}, kFall},
        EndingCase{"BucketCarriedSouth", scene::northEnd, "bucket=1", {}, {"j"}, {"kveťináč"}, {"click 19"}},
        EndingCase{"JammedLock", scene::smallerRoom, "", {}, {"v"}, {"zasekla"}, {}},
        EndingCase{"OwnersRoom", scene::southEnd, "", {}, {"v"}, {"rádio"}, {}},
        EndingCase{"LadysBathroom", scene::bedroom, "", {}, {"s"}, {"pani domu"}, {}},
        EndingCase{"DarkBasementStairs", scene::corridor, "candle=1", {}, {"d"}, {"hlavu o dvere"}, kFall},
        EndingCase{"ChairWithoutCigarettes", scene::alcove, "chair=1: screwdriver=1", {}, {"polož stoličku"},
                   {"položil si stoličku, aby si dočiahol na dvierka.", "ňefajčil", "zlomil si si nohu."}, kFall}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Alarm, VillaEndings,
    ::testing::Values(
        EndingCase{"StudyWithTheWireUncut", scene::underWindow, "pliers=1", {1, 1, 1}, {"z"},
                   {"vošiel si do malej miestnosti vo vile."}, kAlarm},
        EndingCase{"SafeRoomBeforeTheRecording", scene::darkCorridor, "callresult=1: keybunch=1: westkey=1", {},
                   {"z"}, {"dvere sú zamknuté.", "odomkol si ich klúčom.", "stojíš na prahu menšej izby."}, kAlarm},
        EndingCase{"CoatRackWest", scene::coatRack, "", {}, {"z"}, {}, kAlarm},
        EndingCase{"SafeWithoutThePencil", scene::picture, "picture=2: thinkey=1", {}, {"vyber klúč"},
                   {"vybral si klúč a odomkol si trezorové dvierka."}, kAlarm},
        // the fifth wrong code sets the alarm off
        EndingCase{"FifthWrongCode", scene::picture, "picture=2: thinkey=1: pencil=1: safecode$=\"123\"", {},
                   {"vyber klúč", "1", "12", "1234", "321", "023"}, {"ňesprávňe."}, kAlarm}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Doorbell, VillaEndings,
    ::testing::Values(EndingCase{"FrontDoor", scene::villaFront, "", {}, {"s"}, {}, kDoorbell},
                      EndingCase{"FrontEntranceFromTheWindow", scene::underWindow, "", {1, 1, 1}, {"j"},
                                 {"si pri prednom vchoďe."}, kDoorbell},
                      EndingCase{"SouthDoorWithoutTheDiamond", scene::darkCorridor, "callresult=1", {}, {"j"}, {},
                                 kDoorbell},
                      EndingCase{"SideEntrance", scene::mezzanine, "candle=1: matches=1", {}, {"v"}, {}, kDoorbell}),
    [](const auto& test) { return std::string(test.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Others, VillaEndings,
    ::testing::Values(EndingCase{"AccompliceNorth", scene::villaFront, "diamond=1: fightwon=1", {}, {"s"}, {}, {}},
                      EndingCase{"AccompliceEast", scene::villaFront, "diamond=1: fightwon=1", {}, {"v"}, {}, {}},
                      EndingCase{"TruckBeyondTheStreet", scene::villaFront, "", {}, {"z", "j"}, {}, kHorn}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(VillaFixture, TheAccompliceIsCalledFromTheFront)
{
    type({"v"});
    EXPECT_EQ(playFrom(scene::villaFront, "diamond=1: fightwon=1"), Ending::Finished);
    EXPECT_EQ(codes().back(), 100980);
}

} // namespace
} // namespace tavena::test
