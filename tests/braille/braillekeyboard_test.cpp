#include "braille/braillekeyboard.h"
#include "braille/keycodes.h"
#include "braille/keystate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace tavena {
namespace {

TEST(KeyState, AutoRepeatNeverReleasesAHeldKey)
{
    KeyState keys;
    keys.press(vk::F);
    keys.release(vk::F, true);
    keys.press(vk::F);
    keys.release(vk::F, true);
    EXPECT_TRUE(keys.isDown(vk::F));
    keys.release(vk::F, false);
    EXPECT_FALSE(keys.isDown(vk::F));

    keys.press(vk::D);
    keys.press(vk::Space);
    keys.releaseAll();
    EXPECT_FALSE(keys.isDown(vk::D));
    EXPECT_FALSE(keys.isDown(vk::Space));

    keys.press(0);
    keys.press(300);
    EXPECT_FALSE(keys.isDown(0));
    EXPECT_FALSE(keys.isDown(300));
}

struct ChordCase {
    const char* name;
    std::vector<int> held; // in the order pressed
    const char* pattern;
    bool prefixEnds;
};

void PrintTo(const ChordCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadChord : public ::testing::TestWithParam<ChordCase> {};

TEST_P(ReadChord, PatternOfTheKeysDownNow)
{
    const ChordCase& c = GetParam();
    KeyState keys;
    BrailleKeyboard braille;
    braille.activeprefix = "#num";
    for (int key : c.held)
        keys.press(key);
    braille.readchord(keys);
    EXPECT_EQ(braille.dotpattern, c.pattern);
    EXPECT_EQ(braille.activeprefix, c.prefixEnds ? "" : "#num");
}

INSTANTIATE_TEST_SUITE_P(Chords, ReadChord,
    ::testing::Values(
        ChordCase{"FJK", {vk::F, vk::J, vk::K}, "145", false},
        ChordCase{"KJF", {vk::K, vk::J, vk::F}, "145", false},
        ChordCase{"JFK", {vk::J, vk::F, vk::K}, "145", false},
        ChordCase{"AllSix", {vk::L, vk::K, vk::J, vk::S, vk::D, vk::F}, "123456", false},
        ChordCase{"SpaceAlone", {vk::Space}, " ", true},
        ChordCase{"SpaceWithDots", {vk::Space, vk::D, vk::L}, "26", false},
        ChordCase{"OtherLetter", {vk::A + ('X' - 'A')}, "", true},
        ChordCase{"OtherLetterWithDot", {vk::A + ('X' - 'A'), vk::S}, "3", false},
        ChordCase{"Nothing", {}, "", true}),
    [](const auto& param) { return std::string(param.param.name); });

// A small table with a one-shot capital prefix, a lasting prefix and a few characters.
BrailleKeyboard keyboardWithTable()
{
    BrailleKeyboard braille;
    braille.table.brailleprefixes = {{"#cap", "6"}, {"#num", "3456"}};
    braille.table.braillechars = {
        {"", "a", "1"}, {"", "b", "12"}, {"", "", "14"}, {"", "first", "2"}, {"", "second", "2"},
        {"", "six", "6"}, // hidden behind the capital prefix
        {"#cap", "A", "1"}, {"#num", "1", "1"}, {"#num", "2", "12"},
    };
    return braille;
}

struct Step {
    const char* pattern;
    const char* text;
    const char* prefix; // activeprefix afterwards
};

struct TranslateCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const TranslateCase& c, std::ostream* os)
{
    *os << c.name;
}

class TranslateChord : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(TranslateChord, GivesTextAndKeepsThePrefix)
{
    BrailleKeyboard braille = keyboardWithTable();
    int i = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(braille.translatechord(step.pattern), step.text);
        EXPECT_EQ(braille.activeprefix, step.prefix);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, TranslateChord,
    ::testing::Values(
        TranslateCase{"CapitalLastsOneCharacter", {{"6", "", "#cap"}, {"1", "A", ""}, {"1", "a", ""}}},
        TranslateCase{"LastingPrefixUntilBrailleSpace",
                      {{"3456", "", "#num"}, {"1", "1", "#num"}, {"12", "2", "#num"}, {" ", " ", ""}, {"1", "a", ""}}},
        TranslateCase{"UnknownPatternKeepsThePrefix", {{"3456", "", "#num"}, {"123", "", "#num"}, {"1", "1", "#num"}}},
        TranslateCase{"EmptyPatternChangesNothing", {{"3456", "", "#num"}, {"", "", "#num"}}},
        TranslateCase{"EmptyCharacterText", {{"14", "", ""}}},
        TranslateCase{"FirstOfTwoEntriesWins", {{"2", "first", ""}}},
        TranslateCase{"PrefixWinsOverCharacter", {{"6", "", "#cap"}}},
        TranslateCase{"CapitalSectionLacksTheChord", {{"6", "", "#cap"}, {"12", "", "#cap"}, {"1", "A", ""}}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace tavena
