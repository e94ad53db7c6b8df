#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "runtime/tavcommands.h"
#include "speech/repeatlast.h"
#include "speech/speechhistory.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavena {
namespace {

using Strings = std::vector<std::string>;

TEST(SpeechHistory, KeepsTheNewestUpToItsCapacityOldestFirst)
{
    struct Case {
        size_t capacity;
        int recorded;
        Strings kept;
    };
    const Case cases[] = {
        {3, 0, {}},
        {3, 2, {"1", "2"}},
        {3, 3, {"1", "2", "3"}},
        {3, 5, {"3", "4", "5"}},
        {1, 4, {"4"}},
        {0, 2, {}},
    };
    for (const Case& c : cases) {
        RecentUtterances history(c.capacity);
        for (int i = 1; i <= c.recorded; ++i)
            history.record(std::to_string(i));
        EXPECT_EQ(history.utterances(), c.kept) << c.capacity << " after " << c.recorded;
        EXPECT_EQ(history.last(), c.kept.empty() ? "" : c.kept.back());
    }
}

TEST(SpeechHistory, HoldsFiveHundredByDefault)
{
    RecentUtterances history;
    for (int i = 0; i <= 500; ++i)
        history.record("u" + std::to_string(i));
    const Strings kept = history.utterances();
    ASSERT_EQ(kept.size(), 500u);
    EXPECT_EQ(kept.front(), "u1") << "the oldest one went";
    EXPECT_EQ(kept.back(), "u500");
}

// The machine's speech goes through RecordedSpeech, as in the window: what PRINT says is kept
// as it was said; what says nothing is not an utterance.
TEST(SpeechHistory, KeepsWhatPrintSays)
{
    struct Case {
        const char* what;
        std::function<void(TavCommands&)> print;
        Strings kept;
    };
    const Case cases[] = {
        {"a text", [](TavCommands& m) { m.print("ahoj", 0); }, {"ahoj"}},
        {"a number", [](TavCommands& m) { m.printnum(0, 42); }, {"42"}},
        {"marks at the front are pauses, not words", [](TavCommands& m) { m.print("...ty", 0); }, {"ty"}},
        {"only marks", [](TavCommands& m) { m.print("..", 0); }, {}},
        {"an empty text", [](TavCommands& m) { m.print("", 0); }, {}},
        {"only blanks", [](TavCommands& m) { m.print("   ", 1); }, {}},
        {"items in order, repeats kept",
         [](TavCommands& m) {
             m.print("jeden", 1);
             m.print("dva", 0);
             m.print("jeden", 0);
         },
         {"jeden", "dva", "jeden"}},
        {"Windows-1250 bytes as they are", [](TavCommands& m) { m.print("\xE8" "aj", 0); }, {"\xE8" "aj"}},
    };
    for (const Case& c : cases) {
        test::FakeHost host;
        test::FakeSpeech voice;
        test::FakeSounds sounds;
        RecentUtterances history;
        RecordedSpeech speech(voice, history);
        const int languagebase = 2000;
        TavCommands machine(host, speech, sounds, languagebase);
        c.print(machine);
        EXPECT_EQ(history.utterances(), c.kept) << c.what;
        for (const std::string& kept : c.kept)
            EXPECT_NE(std::find(voice.spoken.begin(), voice.spoken.end(), kept), voice.spoken.end())
                << c.what << ": " << kept << " was also said";
    }
}

TEST(RepeatLast, ASecondPressSoonAfterSpellsAndEndsThePair)
{
    using namespace std::chrono_literals;
    const RepeatLast::Clock::time_point t0{};
    const auto within = RepeatLast::kSpellWithin;
    struct Case {
        const char* what;
        std::vector<RepeatLast::Clock::duration> presses;
        std::vector<RepeatLast::Says> says;
    };
    using S = RepeatLast::Says;
    const Case cases[] = {
        {"one press", {0ms}, {S::again}},
        {"two quick presses", {0ms, 100ms}, {S::again, S::spelled}},
        {"just within", {0ms, within}, {S::again, S::spelled}},
        {"too slow", {0ms, within + 1ms}, {S::again, S::again}},
        {"a third quick press starts again", {0ms, 100ms, 200ms}, {S::again, S::spelled, S::again}},
        {"a slow second press starts a new pair", {0ms, 2s, 2s + 100ms}, {S::again, S::again, S::spelled}},
    };
    for (const Case& c : cases) {
        RepeatLast repeat;
        std::vector<S> says;
        for (const auto& at : c.presses)
            says.push_back(repeat.press(t0 + at));
        EXPECT_EQ(says, c.says) << c.what;
    }
}

TEST(RepeatLast, SpellsByTheNamesOfTheCharacters)
{
    const auto name = [](unsigned char c) -> std::string {
        switch (c) {
        case 'a': return "a";
        case 'h': return "ha";
        case ' ': return "space";
        case 0xE8: return "\xE8" "e"; // č
        default: return "";
        }
    };
    struct Case {
        std::string text, spoken;
    };
    const Case cases[] = {
        {"aha", "a, ha, a"},
        {"  ha  ", "ha, a"},
        {"a h", "a, space, ha"},
        {"a1", "a, 1"}, // no name: the character itself
        {"\xE8", "\xE8" "e"},
        {"   ", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spelled(c.text, name), c.spoken) << c.text;
}

} // namespace
} // namespace tavena
