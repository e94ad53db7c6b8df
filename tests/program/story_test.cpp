// The adventure's frame: the start of a run, the command loop, the shared subroutines and the
// endings that every scene relies on.

#include "program/storyfixture.h"

#include <gmock/gmock.h>

namespace tavena::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

const std::string kHome =
    "sedíš doma a čakáš na výsledok posledného pátraňia. na stole je písací stroj, telefón, zápisník,";

std::vector<std::string> repeated(const std::vector<std::string>& part, int times)
{
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using StartOfRun = StoryFixture;

TEST_F(StartOfRun, GreetsExplainsChimesAndShowsHome)
{
    setHour(10);
    EXPECT_EQ(play(), Ending::NeedsEntry);
    const std::vector<std::string> all = events();
    ASSERT_GE(all.size(), 12u);
    EXPECT_EQ(all[0], "say dobrý ďeň;");
    EXPECT_EQ(all[2], "pause 700");
    EXPECT_EQ(std::vector<std::string>(all.begin() + 5, all.begin() + 9), joined(kChime, {"pause 1000"}));
    EXPECT_THAT(std::vector<std::string>(all.begin() + 9, all.end()),
                ElementsAre("say " + kHome, "say ceruzka,", "say púzdro,"));
    EXPECT_THAT(codes(), IsEmpty());
}

struct GreetingCase {
    int hour;
    const char* greeting;
};

class Greeting : public StoryFixture, public ::testing::WithParamInterface<GreetingCase> {};

TEST_P(Greeting, FollowsTheHour)
{
    setHour(GetParam().hour);
    play();
    ASSERT_FALSE(spoken().empty());
    EXPECT_EQ(spoken().front(), GetParam().greeting);
}

INSTANTIATE_TEST_SUITE_P(Hours, Greeting,
                         ::testing::Values(GreetingCase{0, "dobrý večer;"}, GreetingCase{2, "dobrý večer;"},
                                           GreetingCase{3, "dobré ráno;"}, GreetingCase{8, "dobré ráno;"},
                                           GreetingCase{9, "dobrý ďeň;"}, GreetingCase{17, "dobrý ďeň;"},
                                           GreetingCase{18, "dobrý večer;"}, GreetingCase{23, "dobrý večer;"}),
                         [](const ::testing::TestParamInfo<GreetingCase>& hour) {
                             return "Hour" + std::to_string(hour.param.hour);
                         });

struct EntryCase {
    const char* name;
    std::vector<std::string> entries;
    int homeShown; // the home description, the start's included
    std::vector<std::int32_t> codes;
};

class CommandEntry : public StoryFixture, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(CommandEntry, IsMatchedExactlyAfterTrimming)
{
    typeAll(GetParam().entries);
    EXPECT_EQ(play(), Ending::NeedsEntry);
    EXPECT_EQ(timesSaid(kHome), GetParam().homeShown);
    EXPECT_EQ(codes(), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Home, CommandEntry,
    ::testing::Values(EntryCase{"CapitalIsWrong", {"X"}, 1, {300090}},
                      EntryCase{"BlanksAroundAreDropped", {"  x "}, 2, {}},
                      EntryCase{"BlankAtFirstPromptIsWrong", {""}, 1, {300090}},
                      EntryCase{"BlankRepeatsThePrevious", {"x", ""}, 3, {}},
                      EntryCase{"CommaEndsTheCommand", {"x, a potom sever"}, 2, {}}),
    caseName<EntryCase>);

TEST_F(StartOfRun, HelpInventoryAndWrongCommandReturnToTheInputBlock)
{
    type({"?", "i", "nič"});
    EXPECT_EQ(play(), Ending::NeedsEntry);
    EXPECT_THAT(codes(), ElementsAre(100090, 200090, 300090));
    EXPECT_EQ(timesSaid(kHome), 1);
    const std::vector<std::string> help = {
        "say skrátěné príkazy: ,v, východ; ,z, západ; ,s, sever; ,j, juh; ,h, hore; ,d, dole; ,x, kďe som; "
        ",otazník zopakujem príkazy; ,i, inventár;",
        "say slovné príkazy: kup; nastúp; polož; preskúmaj; vyber; zober;"};
    std::vector<std::string> expected = {"entry ?"};
    expected = joined(joined(joined(joined(joined(expected, kChime), {help[0]}), kChime), {help[1]}), kChime);
    expected = joined(joined(joined(expected, {"entry i", "say so sebou ňesieš"}), kChime), {"say tašku,"});
    expected = joined(joined(joined(expected, kChime), {"entry nič"}), kChime);
    expected.push_back("say chybný príkaz.");
    EXPECT_THAT(eventsFrom("entry ?"), ElementsAreArray(expected));
}

struct SceneCase {
    const char* name;
    const char* start;
    std::vector<std::int32_t> codes;
};

class CommonCommands : public StoryFixture, public ::testing::WithParamInterface<SceneCase> {};

// "?", "i" and a wrong command push the scene's codes and come back to its input block, not
// to its description.
TEST_P(CommonCommands, ReturnToTheSceneInputBlock)
{
    type({"?", "i", "nič"});
    EXPECT_EQ(playFrom(GetParam().start), Ending::NeedsEntry);
    EXPECT_EQ(codes(), GetParam().codes);
    ASSERT_FALSE(spoken().empty());
    EXPECT_EQ(timesSaid(spoken().front()), 1);
    EXPECT_EQ(lastSaid(), kWrong);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, CommonCommands,
    ::testing::Values(SceneCase{"Home", "GOTO 60", {100090, 200090, 300090}},
                      SceneCase{"Kiosk", "GOTO 330", {100350, 200350, 300350}},
                      SceneCase{"Shop", "GOTO 360", {200400, 300400, 400400}},
                      SceneCase{"TicketMachine", "GOTO 410", {200450, 300450, 400450}},
                      SceneCase{"Square", "GOTO 500", {100520, 200520, 300520}},
                      SceneCase{"CrowdedChurch", "GOTO 570", {100590, 200590, 300590}},
                      SceneCase{"EmptyChurch", "GOTO 630", {100670, 200670, 300670}},
                      SceneCase{"Stadium", "GOTO 680", {100710, 200710, 300710}},
                      SceneCase{"Guard", "GOTO 720", {100730, 200730, 300730}},
                      SceneCase{"Barber", "GOTO 740", {100780, 200780, 300780}},
                      SceneCase{"Street", "GOTO 830", {100850, 200850, 300850}}),
    caseName<SceneCase>);

struct InventoryCase {
    const char* name;
    const char* start;
    std::vector<std::string> lines;
};

class Inventory : public StoryFixture, public ::testing::WithParamInterface<InventoryCase> {};

TEST_P(Inventory, ListsWhatIsCarriedInItsOrder)
{
    type({"i"});
    EXPECT_EQ(playFrom(GetParam().start), Ending::NeedsEntry);
    EXPECT_THAT(saidAfter("so sebou ňesieš"), ElementsAreArray(GetParam().lines));
    EXPECT_EQ(sounds(), joined(kChime, kChime));
}

INSTANTIATE_TEST_SUITE_P(
    Items, Inventory,
    ::testing::Values(
        InventoryCase{"Nothing", "GOTO 80", {"tašku,"}},
        InventoryCase{"Everything",
                      "pencil=1: tickets=1: cigarettes=1: dagger=2: cognac=1: thinkey=1: pliers=1: money=200: "
                      "pouch=1: candle=1: diamond=1: cassette=1: broom=1: bucket=1: matches=1: keybunch=1: "
                      "chair=1: screwdriver=1: picture=1: GOTO 80",
                      {"tašku,", "ceruzku,", "lístky na autobus,", "cigarety,", "ostrú dýku,", "flašu koňaku,",
                       "tenký klúč,", "kliešťe,", "200", " korún,", "púzdro,", "sviečku,", "diamantový kelmar,",
                       "magnetofónovú kazetu,", "metlu,", "vedro,", "zápalky,", "zvezok klúčov,", "stoličku,",
                       "šrobovák,", "obraz,"}},
        InventoryCase{"UsedUpOrLeftBehind",
                      "pencil=2: thinkey=2: diamond=2: cassette=3: bucket=2: chair=2: screwdriver=2: picture=2: "
                      "money=0: GOTO 80",
                      {"tašku,"}}),
    caseName<InventoryCase>);

TEST_F(StartOfRun, MoneyStandsOnOneLineWithItsWord)
{
    type({"i"});
    playFrom("money=200: GOTO 80");
    const std::vector<std::string> lines = screen();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "200 korún,"), lines.end());
}

struct SoundCase {
    const char* name;
    const char* start;
    std::vector<std::string> sounds;
};

class SharedSounds : public StoryFixture, public ::testing::WithParamInterface<SoundCase> {};

// A leading SOUND 0,1,4 fixes the wave set that the subroutines' set 10 keeps.
TEST_P(SharedSounds, PlayTheirNotesAndCounts)
{
    EXPECT_EQ(playFrom(GetParam().start), Ending::Finished);
    std::vector<std::string> heard;
    for (const std::string& e : events())
        if (!e.starts_with("say "))
            heard.push_back(e);
    EXPECT_THAT(heard, ElementsAreArray(GetParam().sounds));
}

INSTANTIATE_TEST_SUITE_P(
    Subroutines, SharedSounds,
    ::testing::Values(
        SoundCase{"Ring", "SOUND 0,1,4: GOSUB 5500: END",
                  joined({"sound 0 set 4 1 ms"},
                         repeated(joined({"sound 0 set 4 900 ms"},
                                         repeated({"sound 480 set 4 40 ms", "sound 580 set 4 40 ms"}, 10)),
                                  3))},
        SoundCase{"BusyTone", "GOSUB 5600: END",
                  repeated({"pause 100", "sound 500 set 8 150 ms", "pause 400"}, 5)},
        SoundCase{"NoAnswerTone", "GOSUB 5700: END",
                  repeated({"pause 500", "sound 500 set 8 300 ms", "pause 300", "sound 500 set 8 550 ms"}, 4)},
        SoundCase{"Dialogue", "GOSUB 5800: END", {"pitch 42", "pitch 45", "pitch 42", "pitch 44"}},
        SoundCase{"LeftSignal", "SOUND 0,1,4: GOSUB 5900: END",
                  {"sound 0 set 4 1 ms", "click 1", "click 1", "click 1", "beep", "sound 0 set 4 500 ms"}},
        SoundCase{"FrontSignal", "SOUND 0,1,4: GOSUB 5950: END",
                  {"sound 0 set 4 1 ms", "click 1", "click 1", "click 1", "sound 0 set 4 500 ms"}},
        SoundCase{"RightSignal", "SOUND 0,1,4: GOSUB 6000: END",
                  {"sound 0 set 4 1 ms", "click 1", "click 1", "click 1", "click 19", "sound 0 set 4 500 ms"}},
        SoundCase{"AlarmEnding", "GOTO 7300", repeated({"sound 1800 set 4 50 ms"}, 31)},
        SoundCase{"DoorbellEnding", "GOTO 7400", repeated({"sound 1800 set 4 50 ms"}, 10)},
        SoundCase{"TruckEnding", "GOTO 7100", kHorn}),
    caseName<SoundCase>);

struct ReactionCase {
    const char* name;
    std::vector<std::string> keys;
    const char* command;
    int clicks;
};

class ReactionWindow : public StoryFixture, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ReactionWindow, EndsOnAnAnswerKeyOrAfterFiveClicks)
{
    pressAll(GetParam().keys);
    EXPECT_EQ(playFrom("command$=\"?\": GOSUB 6100: END"), Ending::Finished);
    EXPECT_EQ(str("command$"), GetParam().command);
    EXPECT_EQ(sounds(), repeated({"click 9"}, GetParam().clicks));
}

INSTANTIATE_TEST_SUITE_P(Keys, ReactionWindow,
                         ::testing::Values(ReactionCase{"NoKey", {}, "", 5},
                                           ReactionCase{"FirstDot", {"a"}, "a", 1},
                                           ReactionCase{"SecondDotLate", {"", "", ","}, ",", 3},
                                           ReactionCase{"ThirdDotAfterAnother", {"x", "'"}, "'", 2},
                                           ReactionCase{"OtherKeyThenNothing", {"x", "", "", "", ""}, "", 5},
                                           ReactionCase{"OtherKeyToTheEnd", {"", "", "", "", "b"}, "b", 5}),
                         caseName<ReactionCase>);

TEST_F(StartOfRun, EndingsSayTheirLineThenLoseAndClearEverything)
{
    EXPECT_EQ(playFrom("money=200: diamond=1: GOTO 7200"), Ending::Finished);
    EXPECT_EQ(lastSaid(), kLost);
    EXPECT_EQ(spoken().size(), 2u);
    EXPECT_EQ(num("money"), 0);
    EXPECT_EQ(num("diamond"), 0);
}

} // namespace
} // namespace tavena::test
