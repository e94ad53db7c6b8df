// The whole game played from the greeting to the win, for every placement of the recorder,
// the broom and the chair, and the return codes of the whole listing.

#include "program/tavprog.h"
#include "program/villafixture.h"

#include <gmock/gmock.h>

#include <set>
#include <tuple>

namespace tavena::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct Placement {
    int recorder, broom, chair;
};

// The commands from the greeting to the villa front.
const std::vector<std::string> kToTheVilla = {
    "zober ceruzku", "zober púzdro", "zober peniaze", "polož púzdro", "preskúmaj zápisník", "preskúmaj stroj", "preskúmaj list",
    "zober telefón", "j", "kup cigarety", "j", "kup flašu", "kup dýku", "s", "s", "s", "kup lístky", "j", "nastúp",
    "z", "zober sviečku", "v", "j", "vyber flašu", "j", "v"};

std::vector<std::string> villaRoute(const Placement& p)
{
    std::vector<std::string> r = {"i", "v", "s", "s", "preskúmaj plot", "z", "vyber dýku", "z", "zober kliešte",
                                  "preskúmaj obojok", "zober klúč", "i", "j", "preskúmaj okno", "z", "preskúmaj kufor",
                                  "zober telefón", "z", "s"};
    auto add = [&r](std::initializer_list<std::string> more) { r.insert(r.end(), more); };
    if (p.broom == 3)
        add({"s", "z", "zober metlu", "v", "j"});
    if (p.recorder == 1)
        add({"z", "z", "zober kazetu", "v", "v"});
    if (p.recorder == 2)
        add({"s", "v", "zober kazetu", "z", "j"});
    add({"h"});
    if (p.broom == 1)
        add({"j", "j", "zober metlu", "s", "s"});
    if (p.broom == 2)
        add({"s", "v", "zober metlu", "zober vedro", "z", "z", "polož vedro", "v", "j"});
    add({"z", "j"});
    if (p.recorder == 3)
        add({"zober kazetu"});
    add({"z", "zober zápalky", "v", "s"});
    if (p.recorder == 2)
        add({"z", "polož kazetu", "vyber ceruzku", "v"});
    add({"v", "d"});
    if (p.recorder == 1)
        add({"s", "v", "polož kazetu", "vyber ceruzku", "z", "j"});
    if (p.recorder == 3)
        add({"z", "z", "polož kazetu", "vyber ceruzku", "v", "v"});
    add({"d", "d"});
    if (p.chair == 1)
        add({"j", "v", "zober stoličku", "z", "s"});
    if (p.chair == 2)
        add({"j", "z", "zober stoličku", "v", "s"});
    if (p.chair == 3)
        add({"s", "zober stoličku", "j"});
    add({"z", "zober šrobovák", "v", "v", "polož stoličku", "vyber šrobovák", "zober klúče", "z", "h", "h", "j",
         "vyber klúč", "z", "j", "z", "s", "s", "v", "zober obraz", "z", "j", "v", "polož obraz", "z", "s", "v",
         "vyber klúč", "123", "zober kelmar", "i", "z", "j", "j", "v", "s", "v", "j", "z", "s", "s", "v"});
    return r;
}

class WayThrough : public VillaFixture, public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(WayThrough, WinsFromTheGreeting)
{
    const Placement p{std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam())};
    for (const std::string& entry : kToTheVilla)
        type({entry});
    const std::vector<std::string> route = villaRoute(p);
    for (const std::string& entry : route)
        type({entry});
    chances({2, 2, 2, 1});                  // three buses, the last the right one; the crowded church
    chances({1, 1});                        // the dog: left signal, killed
    chances({p.recorder, p.broom, p.chair}); // under the window
    chances({1});                           // the study's telephone: the overheard call
    draws({0.123});                         // the safe's code
    chances({2, 3});                        // the fist fight: front signal, won
    pressKeys({"'", ","});

    ASSERT_EQ(play(), Ending::Finished) << lastEvents();
    const std::vector<std::string> said = spoken();
    EXPECT_TRUE(inOrder(said, {"magnetofón sa rozbehol a z reproduktora sa ozval hlas: heslo trezora je ", "123",
                               "metlou si dočiahol na ceruzku a zapísal si si heslo trezora.",
                               "kód je správny. trezor sa otvoril. je v ňom diamantový kelmar.", "výborňe!",
                               "diamantový kelmar si zachráňil. gratulujem."}));
    EXPECT_EQ(said.back(), "diamantový kelmar si zachráňil. gratulujem.");
    EXPECT_EQ(std::count(said.begin(), said.end(), kWrong), 0);

    // the last "v" boards the bus: the horn and the fanfare
    const auto boardings = std::count(kToTheVilla.begin(), kToTheVilla.end(), "v") + std::count(route.begin(), route.end(), "v");
    EXPECT_THAT(soundsAfter("v", static_cast<int>(boardings)),
                ElementsAre("sound 300 600 1200 2400 set 0 200 ms", "sound 300 600 1200 2400 set 0 600 ms",
                            "sound 1000 500 set 1 225 ms", "sound 1250 625 set 1 225 ms", "sound 1500 750 set 1 225 ms",
                            "sound 2000 1000 set 1 760 ms"));

    const auto lists = inventories();
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_THAT(lists[0], ElementsAre("tašku,", "ceruzku,", "lístky na autobus,", "cigarety,", "ostrú dýku,",
                                      "sviečku,"));
    EXPECT_THAT(lists[1], ElementsAre("tašku,", "ceruzku,", "lístky na autobus,", "cigarety,", "tenký klúč,",
                                      "kliešťe,", "sviečku,"));
    EXPECT_THAT(lists[2], ElementsAre("tašku,", "ceruzku,", "lístky na autobus,", "cigarety,", "kliešťe,",
                                      "sviečku,", "diamantový kelmar,", "metlu,", "zápalky,", "zvezok klúčov,"));
}

INSTANTIATE_TEST_SUITE_P(EveryPlacement, WayThrough,
                         ::testing::Combine(::testing::Range(1, 4), ::testing::Range(1, 4), ::testing::Range(1, 4)));

TEST(ReturnCodes, TheListingPushesExactlyItsCodesAtItsPlaces)
{
    const std::set<std::int32_t> expected = {
        230, 920, 1230, 100090, 100110, 100140, 100200, 100250, 100270, 100340, 100350, 100390, 100400,
        100450, 100520, 100530, 100560, 100590, 100670, 100710, 100730, 100780, 100790, 100850, 100860,
        100910, 100930, 100970, 100980, 101010, 101030, 101060, 101130, 101150, 101160, 101220, 101240,
        101280, 101290, 101340, 101350, 101410, 101430, 101460, 101470, 101550, 101600, 101620, 101630,
        101670, 101720, 101740, 101790, 101800, 101840, 101900, 101920, 101960, 102000, 102020, 102050,
        102090, 102120, 102130, 102180, 102190, 102260, 102290, 102340, 102390, 102430, 102440, 102470,
        102490, 102500, 102550, 102590, 102630, 102640, 102650, 102760, 102800, 102830, 102860, 102880,
        102910, 102940, 102960, 102990, 103000, 103040, 200090, 200270, 200350, 200400, 200450, 200520,
        200590, 200670, 200710, 200730, 200780, 200850, 200910, 200970, 201010, 201030, 201060, 201130,
        201150, 201220, 201280, 201340, 201350, 201410, 201430, 201460, 201550, 201600, 201620, 201670,
        201720, 201740, 201790, 201840, 201900, 201920, 201960, 202000, 202020, 202050, 202090, 202120,
        202180, 202260, 202290, 202340, 202390, 202430, 202470, 202490, 202550, 202590, 202630, 202760,
        202800, 202830, 202860, 202880, 202910, 202940, 202960, 202990, 300090, 300270, 300350, 300400,
        300450, 300520, 300590, 300670, 300710, 300730, 300780, 300850, 300970, 301010, 301030, 301060,
        301130, 301340, 301350, 301410, 301430, 301550, 301600, 301620, 301670, 301720, 301740, 301790,
        301840, 301900, 301920, 301960, 302000, 302020, 302050, 302090, 302260, 302290, 302340, 302390,
        302550, 302590, 302760, 302800, 302830, 302860, 302880, 302910, 302940, 302960, 400400, 400450,
        401430, 402000};
    ASSERT_EQ(expected.size(), 207u);

    const basic::Program& program = storedprogram();
    EXPECT_THAT(program.codes(), ElementsAreArray(expected));

    // An ON ... GOSUB is one code but a place for each of its branches.
    size_t places = 0;
    for (const basic::Statement& s : program.statements) {
        if (s.op == basic::Op::Gosub)
            ++places;
        else if (s.op == basic::Op::OnGosub)
            places += s.targets.size();
    }
    EXPECT_EQ(places, 211u);
}

} // namespace
} // namespace tavena::test
