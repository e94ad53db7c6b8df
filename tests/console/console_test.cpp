// tavena-console as a player uses it: a listing, typed lines and keys in, text out.

#include "console/player.h"
#include "pcbasic.h"

#include <fstream>
#include <tuple>
#include <vector>

namespace {

using namespace tavena::test;

TEST(Console, PlaysAListingWithEntriesKeysAndSoundsAsText)
{
    const Outcome o = play("--sounds-as-text --hour 7 " + listing("play.bas"), "zober ceruzku\nx");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "dobrý ďeň;\n"
                     "ab      c\n"
                     "you typed zober ceruzku\n"
                     "[sound 680]\n"
                     "[pause]\n"
                     "[sound 300 600]\n"
                     "[beep]\n"
                     "[click 9]\n"
                     "key [x] hour7\n");
}

TEST(Console, WithoutSoundsAsTextSoundsAreNotShown)
{
    const Outcome o = play("--hour 7 " + listing("play.bas"), "a\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "dobrý ďeň;\nab      c\nyou typed a\nkey [] hour7\n");
}

TEST(Console, TheEndOfInputEndsTheProgramCleanly)
{
    const Outcome o = play(listing("play.bas"), "");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "dobrý ďeň;\nab      c\n");
    EXPECT_EQ(o.err, "");
}

TEST(Console, AFixedSeedRepeatsTheGame)
{
    const Outcome first = play("--seed 42 " + listing("random.bas"), "");
    const Outcome second = play("--seed 42 " + listing("random.bas"), "");
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, play("--seed 43 " + listing("random.bas"), "").out);
}

// For scripted play: an hour of PAUSE and an hour of SOUND pass at once.
TEST(Console, InstantMakesPausesAndSoundsTakeNoTime)
{
    const Outcome o = play("--instant --sounds-as-text " + listing("instant.bas"), "");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "[sound 440]\ndone\n");
}

TEST(Console, AFailedRunIsReportedWithItsLine)
{
    const Outcome o = play(listing("fails.bas"), "");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "before\n");
    EXPECT_EQ(o.err, "Line 20: RETURN without GOSUB\n");
}

TEST(Console, PlaysAClassicListingFoundFromItsTextOrNamed)
{
    for (const std::string options : {"", "--dialect CLASSIC "}) {
        const Outcome o = play(options + listing("classic.bas"), "Bob\n");
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, "NAME? Bob\nHI Bob .25 \n") << options;
    }
    const Outcome own = play("--dialect tavena " + listing("classic.bas"), "");
    EXPECT_EQ(own.status, 1);
    EXPECT_EQ(own.err, "Line 10: syntax error: variable expected\n");
}

// Games written as the books print them, played to their end with scripted entries
// (name.in, one a line): the player's text is name.out and what PC-BASIC shows for them.
class BookGames : public ::testing::TestWithParam<const char*> {};

TEST_P(BookGames, ArePlayedToTheirEndAsPcBasicPlaysThem)
{
    const std::string base = std::string(TAVENA_CONSOLE_LISTINGS) + "/" + GetParam();
    const std::string typed = slurp(base + ".in");
    const Outcome o = play(listing((std::string(GetParam()) + ".bas").c_str()), typed);
    EXPECT_EQ(o.status, 0) << o.err;
    std::string shown;
    std::istringstream lines(o.out);
    for (std::string line; std::getline(lines, line);)
        shown += line.erase(line.find_last_not_of(' ') + 1) + "\n";
    EXPECT_EQ(shown, slurp(base + ".out"));
    if (!pcBasicInstalled())
        GTEST_SKIP() << "PC-BASIC is not installed";
    std::vector<std::string> entries;
    std::istringstream typedLines(typed);
    for (std::string entry; std::getline(typedLines, entry);)
        entries.push_back(entry);
    EXPECT_EQ(pcBasicOutput(slurp(base + ".bas"), entries), shown);
}

// An adventure (rooms and objects in DATA, words cut with INSTR and MID$), a five-year
// economy (PRINT USING, DEF FN, integer variables, re-asked entries) and a take-away game
// (WHILE, MID$ as a statement, SWAP, GO TO and GO SUB apart, the bell).
INSTANTIATE_TEST_SUITE_P(Console, BookGames, ::testing::Values("cave", "grain", "sticks"));

TEST(Console, AMissingListingIsReported)
{
    const Outcome o = play("no-such-listing.bas", "");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "cannot read the listing no-such-listing.bas\n");
}

TEST(Console, OptionsAreChecked)
{
    EXPECT_EQ(play("--help", "").status, 0);
    EXPECT_EQ(play("--version", "").out, std::string("tavena-console ") + TAVENA_VERSION + "\n");
    for (const char* option :
         {"--sounds-as-text", "--instant", "--speech", "--voice NAME", "--sounds ", "--bank FILE", "--dialect NAME"})
        EXPECT_NE(play("--help", "").out.find(option), std::string::npos) << option;
    for (const char* wrong :
         {"--hour 24", "--hour", "--seed x", "--loud", "a.bas b.bas", "--voice Slovak", "--speech --voice", "--bank b.dat",
          "--dialect gw a.bas", "--dialect classic"}) {
        const Outcome o = play(wrong, "");
        EXPECT_EQ(o.status, 2) << wrong;
        EXPECT_NE(o.err.find("--help"), std::string::npos) << wrong;
    }
}

// Numbers and messages follow --lang as the window follows its settings.
TEST(Console, LangSetsTheDecimalSeparatorAndTheMessages)
{
    std::ofstream("half.bas") << "10 PRINT 5 / 2: PRINT STR$(-0.25)\n20 RETURN\n";
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"--lang cs", "2,5\n-0,25\n", "Řádek 20: RETURN bez GOSUB\n"},
        {"--lang sk", "2,5\n-0,25\n", "Riadok 20: RETURN bez GOSUB\n"},
        {"--lang en", "2.5\n-0.25\n", "Line 20: RETURN without GOSUB\n"},
        {"", "2.5\n-0.25\n", "Line 20: RETURN without GOSUB\n"}, // the tests' locale is C
    };
    for (const auto& [lang, out, err] : cases) {
        const Outcome o = play(lang + " half.bas", "", "LC_ALL=C");
        EXPECT_EQ(o.status, 1) << lang;
        EXPECT_EQ(o.out, out) << lang;
        EXPECT_EQ(o.err, err) << lang;
    }
    EXPECT_EQ(play("--lang de half.bas", "").status, 2);
}

// A listing that does not parse is told, detail and all, in the language --lang names.
TEST(Console, ASyntaxErrorIsToldInTheLanguageOfLang)
{
    std::ofstream("wrong.bas") << "10 PRINT 1\n20 FOR i = 1 TO\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--lang cs", "Řádek 20: syntaktická chyba: očekává se výraz, ale je tu konec řádku\n"},
        {"--lang sk", "Riadok 20: syntaktická chyba: očakáva sa výraz, ale je tu koniec riadku\n"},
        {"--lang en", "Line 20: syntax error: expression expected, found end of line\n"},
    };
    for (const auto& [lang, err] : cases) {
        const Outcome o = play(lang + " wrong.bas", "", "LC_ALL=C");
        EXPECT_EQ(o.status, 1) << lang;
        EXPECT_EQ(o.out, "") << lang;
        EXPECT_EQ(o.err, err) << lang;
    }
}

TEST(Console, PlaysTheStoredProgram)
{
    EXPECT_EQ(play("--hour 10 --seed 1", "").status, 0);
}

} // namespace
