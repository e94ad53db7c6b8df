// Home and town: the things on the table, the telephone puzzle, the bus stop with its buses,
// the shopping and the bus ride with its fine.

#include "program/storyfixture.h"

#include <gmock/gmock.h>

#include <array>

namespace tavena::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const std::string kArrival = "prichádza autobus číslo";
const std::string kRide = "nastúpil si do autobusu, ktorý zastavuje iba vo vilovej štvrťi, kďe stojí vila kamélia.";
const std::string kFine = "revízor zisťil, že ňemáš lístok. zaplatil si pokutu sto korún.";
const std::string kSquare = "muožeš ísť na východ, západ, sever a juh.";

std::vector<std::string> withHomeSolved(const std::vector<std::string>& more)
{
    std::vector<std::string> all(kHomeSolved);
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

using Home = StoryFixture;

TEST_F(Home, PencilAndPouchLeaveTheTable)
{
    type({"zober ceruzku", "zober púzdro", "x"});
    EXPECT_EQ(play(), Ending::NeedsEntry);
    EXPECT_EQ(timesSaid("ceruzka,"), 1);
    EXPECT_EQ(timesSaid("púzdro,"), 1);
    EXPECT_EQ(num("pencil"), 1);
    EXPECT_EQ(num("pouch"), 1);
}

struct TableCase {
    const char* name;
    std::vector<std::string> entries;
    const char* response; // the last thing said
    double money;
};

class PouchAndPencil : public StoryFixture, public ::testing::WithParamInterface<TableCase> {};

TEST_P(PouchAndPencil, AnswerByWhatWasTakenBefore)
{
    typeAll(GetParam().entries);
    EXPECT_EQ(play(), Ending::NeedsEntry);
    EXPECT_EQ(lastSaid(), GetParam().response);
    EXPECT_EQ(num("money"), GetParam().money);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PouchAndPencil,
    ::testing::Values(
        TableCase{"MoneyBeforePouch", {"zober peniaze"}, kWrong, 0},
        TableCase{"PouchHoldsMoney", {"zober púzdro", "preskúmaj púzdro"}, "v púzdre sú peňiaze.", 0},
        TableCase{"MoneyTaken", {"zober púzdro", "zober peniaze"}, "zobral si dvesto korún.", 200},
        TableCase{"MoneyTwice", {"zober púzdro", "zober peniaze", "zober peniaze"}, "púzdro je prázdne.", 200},
        TableCase{"EmptyPouch", {"zober púzdro", "zober peniaze", "preskúmaj púzdro"}, "púzdro je prázdne.", 200},
        TableCase{"PouchPutBackStillEmpty",
                  {"zober púzdro", "zober peniaze", "polož púzdro", "zober peniaze"},
                  "púzdro je prázdne.",
                  200},
        TableCase{"PouchPutBackFull", {"zober púzdro", "polož púzdro", "zober peniaze"}, kWrong, 0},
        TableCase{"PutDownNothing", {"polož púzdro"}, kWrong, 0},
        TableCase{"PencilSharpened", {"zober ceruzku", "preskúmaj ceruzku"}, "je zastrúhaná.", 0},
        TableCase{"PencilOnTheTable", {"preskúmaj ceruzku"}, kWrong, 0},
        TableCase{"PencilTwice", {"zober ceruzku", "zober ceruzku"}, kWrong, 0}),
    caseName<TableCase>);

struct PhoneCase {
    const char* name;
    std::vector<std::string> entries;
    std::vector<std::int32_t> codes;
    double phone;
    bool atBusStop;
};

class Telephone : public StoryFixture, public ::testing::WithParamInterface<PhoneCase> {};

TEST_P(Telephone, RingsForTheFriendOnlyAtTwo)
{
    typeAll(GetParam().entries);
    chances({2});
    EXPECT_EQ(play(), Ending::NeedsEntry);
    EXPECT_EQ(codes(), GetParam().codes);
    EXPECT_EQ(num("phone"), GetParam().phone);
    EXPECT_EQ(said(kArrival), GetParam().atBusStop);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzle, Telephone,
    ::testing::Values(
        PhoneCase{"NotebookThenPhoneIsTooLate", {"preskúmaj zápisník", "zober telefón"}, {100110, 100200}, 1, false},
        PhoneCase{"NotebookThenLetterBringsTheCall",
                  {"preskúmaj zápisník", "preskúmaj stroj", "preskúmaj list", "zober telefón"},
                  {100110, 100140, 230, 100250},
                  0,
                  true},
        PhoneCase{"LetterFirstNeedsAnotherReading",
                  {"preskúmaj stroj", "preskúmaj list", "preskúmaj zápisník", "zober telefón", "preskúmaj list",
                   "zober telefón"},
                  {100140, 100110, 100200, 100140, 230, 100250},
                  0,
                  true},
        // Reading the letter once more than needed must not leave the player stuck at home.
        PhoneCase{"ThirdRingStillBringsTheCall",
                  {"preskúmaj zápisník", "preskúmaj stroj", "preskúmaj list", "preskúmaj list", "zober telefón"},
                  {100110, 100140, 100140, 230, 100250},
                  0,
                  true},
        PhoneCase{"QuietPhone", {"zober telefón"}, {300090}, 0, false},
        PhoneCase{"LetterNotFound", {"preskúmaj list"}, {300090}, 0, false},
        PhoneCase{"TypewriterOnce", {"preskúmaj stroj", "preskúmaj stroj"}, {300090}, 0, false},
        PhoneCase{"NotebookOnce", {"preskúmaj zápisník", "preskúmaj zápisník"}, {100110, 300090}, 1, false}),
    caseName<PhoneCase>);

TEST_F(Home, FriendHangsUpThenTheBusStop)
{
    type({"preskúmaj zápisník", "preskúmaj stroj", "preskúmaj list", "zober telefón"});
    chances({3});
    play();
    std::vector<std::string> after = eventsFrom("entry zober telefón");
    ASSERT_GE(after.size(), 23u);
    EXPECT_TRUE(after[1].starts_with("say ") && after[2].starts_with("say "));
    for (int tone = 0; tone < 5; ++tone)
        EXPECT_THAT(std::vector<std::string>(after.begin() + 3 + 3 * tone, after.begin() + 6 + 3 * tone),
                    ElementsAre("pause 100", "sound 500 set 8 150 ms", "pause 400"));
    EXPECT_EQ(after[18], "pause 1000");
    EXPECT_THAT(std::vector<std::string>(after.end() - 3, after.end()),
                ElementsAre("pause 500", "say " + kArrival, "say 3"));
}

using BusStop = StoryFixture;

TEST_F(BusStop, EveryCommandThatStaysBringsANewBus)
{
    typeAll(withHomeSolved({"preskúmaj poriadok", "preskúmaj zastávku", "preskúmaj poriadok", "?", "i", "nič", "x"}));
    chances({1, 2, 3, 1, 2, 3, 1, 2});
    EXPECT_EQ(play(), Ending::NeedsEntry);
    EXPECT_EQ(timesSaid(kArrival), 8);
    std::vector<std::string> numbers;
    const std::vector<std::string> all = spoken();
    for (size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i] == kArrival)
            numbers.push_back(all[i + 1]);
    EXPECT_THAT(numbers, ElementsAre("1", "2", "3", "1", "2", "3", "1", "2"));
    EXPECT_THAT(codes(), ElementsAre(100110, 100140, 230, 100250, 300270, 100250, 100250, 100250, 100270, 100250,
                                     200270, 100250, 300270, 100250, 100250));
    EXPECT_EQ(timesSaid(kWrong), 2); // the timetable before the stop was examined, and "nič"
}

struct BoardingCase {
    const char* name;
    std::vector<std::string> shopping; // from the bus stop back to it
    int bus;
    Ending ending;
    double money; // at the square, or 0 once lost
    bool fined;
};

class Boarding : public StoryFixture, public ::testing::WithParamInterface<BoardingCase> {};

TEST_P(Boarding, TakesTheNumberedBusAndChecksTheTicket)
{
    std::vector<std::string> entries = withHomeSolved(GetParam().shopping);
    entries.push_back("nastúp");
    typeAll(entries);
    for (int i = 0; i < 8; ++i)
        chances({GetParam().bus});
    EXPECT_EQ(play(), GetParam().ending);
    EXPECT_EQ(num("money"), GetParam().money);
    EXPECT_EQ(said(kFine), GetParam().fined);
    EXPECT_EQ(said(kSquare), GetParam().ending == Ending::NeedsEntry);
    EXPECT_EQ(lastSaid() == kLost, GetParam().ending == Ending::Finished);
}

INSTANTIATE_TEST_SUITE_P(
    Buses, Boarding,
    ::testing::Values(BoardingCase{"ToTheRailwayStation", {}, 1, Ending::Finished, 0, false},
                      BoardingCase{"ToTheHospital", {}, 3, Ending::Finished, 0, false},
                      BoardingCase{"WithoutTicketPaysTheFine", {}, 2, Ending::NeedsEntry, 100, true},
                      BoardingCase{"WithTicket", {"s", "kup lístky", "j"}, 2, Ending::NeedsEntry, 195, false},
                      BoardingCase{"WithoutTicketAndTooPoor",
                                   {"j", "kup cigarety", "j", "kup flašu", "kup dýku", "s", "s"},
                                   2,
                                   Ending::Finished,
                                   0,
                                   true}),
    caseName<BoardingCase>);

TEST_F(BusStop, RideTuneThenTheSquare)
{
    type({"nastúp"});
    chances({2});
    EXPECT_EQ(playFrom("tickets=1: GOTO 240"), Ending::NeedsEntry);
    EXPECT_THAT(eventsFrom("say " + kRide),
                ElementsAre("say " + kRide, "sound 607 set 8 260 ms", "sound 510 set 8 130 ms",
                            "sound 541 set 8 130 ms", "sound 607 set 8 260 ms", "sound 1019 set 8 260 ms",
                            "sound 809 set 8 260 ms", "sound 680 set 8 260 ms", "sound 607 set 8 260 ms",
                            "sound 0 set 8 700 ms", ::testing::StartsWith("say stojíš na zastávke"),
                            "say " + kSquare));
}

// The four purchases, in every order, with the 200 crowns: each succeeds and 5 crowns remain.
constexpr std::array<const char*, 4> kItems = {"cigarety", "flašu", "dýku", "lístky"};

std::array<int, 4> purchaseOrder(int index)
{
    std::array<int, 4> order = {0, 1, 2, 3};
    for (int i = 0; i < index; ++i)
        std::next_permutation(order.begin(), order.end());
    return order;
}

class PurchaseOrder : public StoryFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PurchaseOrder, AllFourFitTheMoney)
{
    // Places: 0 bus stop, 1 kiosk, 2 shop, 3 ticket machine; where each item is sold.
    const std::array<int, 4> seller = {1, 2, 2, 3};
    const std::vector<std::string> moves[4][4] = {
        {{}, {"j"}, {"j", "j"}, {"s"}},
        {{"s"}, {}, {"j"}, {"s", "s"}},
        {{"s", "s"}, {"s"}, {}, {"s", "s", "s"}},
        {{"j"}, {"j", "j"}, {"j", "j", "j"}, {}},
    };
    std::vector<std::string> entries(kHomeSolved);
    int place = 0;
    for (int item : purchaseOrder(GetParam())) {
        const std::vector<std::string>& way = moves[place][seller[item]];
        entries.insert(entries.end(), way.begin(), way.end());
        entries.push_back(std::string("kup ") + kItems[item]);
        place = seller[item];
    }
    typeAll(entries);
    for (int i = 0; i < 8; ++i)
        chances({1});
    EXPECT_EQ(play(), Ending::NeedsEntry);
    EXPECT_EQ(num("money"), 5);
    EXPECT_EQ(num("cigarettes") + num("cognac") + num("dagger") + num("tickets"), 4);
    EXPECT_FALSE(said(kWrong));
}

std::string orderName(const ::testing::TestParamInfo<int>& order)
{
    const std::array<const char*, 4> names = {"Cigarettes", "Cognac", "Dagger", "Tickets"};
    std::string name;
    for (int item : purchaseOrder(order.param))
        name += names[item];
    return name;
}

INSTANTIATE_TEST_SUITE_P(Orders, PurchaseOrder, ::testing::Range(0, 24), orderName);

struct ShopCase {
    const char* name;
    const char* start;
    const char* entry;
    std::vector<std::string> response;
    std::vector<std::int32_t> codes;
};

class Shopping : public StoryFixture, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(Shopping, AnswersWhatCannotBeBought)
{
    type({GetParam().entry});
    EXPECT_EQ(playFrom(GetParam().start), Ending::NeedsEntry);
    const std::vector<std::string> all = spoken();
    const size_t n = GetParam().response.size();
    ASSERT_GE(all.size(), n);
    EXPECT_EQ(std::vector<std::string>(all.end() - n, all.end()), GetParam().response);
    EXPECT_EQ(codes(), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Kiosk, Shopping,
    ::testing::Values(
        ShopCase{"NoMoneyForCigarettes", "GOTO 330", "kup cigarety", {"ňemáš ", "žiadne peniaze."}, {100340}},
        ShopCase{"NoMoneyForCognac", "GOTO 360", "kup flašu", {"ňemáš ", "žiadne peniaze."}, {100390}},
        ShopCase{"NoMoneyForDagger", "GOTO 360", "kup dýku", {"ňemáš ", "žiadne peniaze."}, {100400}},
        ShopCase{"NoMoneyForTickets", "GOTO 410", "kup lístky", {"ňemáš ", "žiadne peniaze."}, {100450}},
        ShopCase{"TooLittleForDagger", "money=10: GOTO 360", "kup dýku", {"ňemáš ", "dosť peňazí."}, {100400}},
        ShopCase{"Newspapers", "GOTO 330", "kup noviny", {"už sa vypredali."}, {}},
        ShopCase{"Matches", "GOTO 330", "kup zápalky", {"už sa vypredali."}, {}},
        ShopCase{"Bread", "GOTO 360", "kup chlieb", {"prišiel si ňeskoro. už ňie je."}, {}},
        ShopCase{"Milk", "GOTO 360", "kup mlieko", {"prišiel si ňeskoro. už ňie je."}, {}},
        ShopCase{"CigarettesAgain", "money=180: cigarettes=1: GOTO 330", "kup cigarety", {kWrong}, {300350}},
        ShopCase{"TicketsAgain", "money=195: tickets=1: GOTO 410", "kup lístky", {kWrong}, {400450}},
        ShopCase{"DaggerAgain", "money=130: dagger=1: GOTO 360", "kup dýku", {kWrong}, {400400}}),
    caseName<ShopCase>);

} // namespace
} // namespace tavena::test
