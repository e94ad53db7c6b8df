#pragma once
// Plays the stored program as runprogram does, on fakes, with a script: the entries typed at
// INPUT, the keys INKEY$ finds, the hour and the random draws. A test scripts, plays, then
// asks what was said, heard and pushed, and what the variables and the screen hold.
//
//     TEST_F(GameFixture, PencilIsTaken)
//     {
//         setHour(10);
//         chances({2});
//         type({"zober ceruzku"});
//         EXPECT_EQ(play(), Ending::NeedsEntry); // it asks for the next command
//         EXPECT_EQ(num("pencil"), 1);
//         EXPECT_THAT(spoken(), Contains("dobrý ďeň;"));
//     }
//
// All texts are UTF-8 here; the fixture converts to and from the machine's Windows-1250.

#include "basic/interpreter.h"
#include "basic/program.h"
#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "runtime/tavcommands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavena::test {

enum class Ending {
    Finished,   // END, past the last line, or a RETURN to a code that names no point
    NeedsEntry, // INPUT wanted an entry after the scripted ones were used up
    NeedsDraw,  // RND wanted a draw after the scripted ones were used up
    Failed,     // the listing is wrong or a statement failed: see error()
};

class GameFixture : public ::testing::Test {
protected:
    GameFixture();

    // --- the script, before play() ---
    // The hour TIME$ reports (minutes and seconds 0). 12 unless set.
    void setHour(int hour);
    // Entries typed at INPUT, in order; "" is a blank entry.
    void type(std::initializer_list<std::string> entries);
    // The next entry: the dialog closed without OK.
    void closeDialog();
    // What each INKEY$ finds, one per INKEY$ in order; "" is no key. Afterwards no key.
    void pressKeys(std::initializer_list<std::string> keys);
    // What each RND with an argument above 0 returns, in order (RND(0) repeats the last one).
    void draws(std::initializer_list<double> values);
    // Draws that make INT(RND(1) * 3 + 1) give these values, 1 to 3.
    void chances(std::initializer_list<int> values);

    // --- the run ---
    // Runs the stored program from its start, as runprogram does.
    Ending play();
    // Runs another program the same way (for listings written in a test).
    Ending play(const basic::Program& program);

    // --- what happened ---
    // Everything in order: "say <text>", "sound <notes> set <s> <ms> ms", "beep", "click <n>",
    // "pause <ms>", "pitch <p>", "entry <text>", "entry closed", "inkey <key>". A note is
    // shown as the machine played it (a silent 0 as 0).
    std::vector<std::string> events() const;
    // The "say" events' texts alone: what was spoken, in order.
    std::vector<std::string> spoken() const;
    // The sound events alone ("sound ...", "beep", "click ...").
    std::vector<std::string> sounds() const;
    // The sound device's raw log ("snd11 freq 43520", "snd11 play", "click9 wait", ...).
    const std::vector<std::string>& soundLog() const { return m_sounds.log; }
    // Every return code pushed, in order.
    const std::vector<std::int32_t>& codes() const { return m_codes; }
    // A variable at the end of the run (or where it stopped); a missing one fails the test.
    double num(std::string_view name) const;
    std::string str(std::string_view name) const;
    // The 24 screen lines, blanks at their ends dropped.
    std::vector<std::string> screen() const;
    // The message of a Failed run.
    const std::string& error() const { return m_error; }

    // The machine and its fakes, for anything the helpers above do not cover.
    TavCommands& machine() { return m_machine; }
    FakeHost& host() { return m_host; }

private:
    class ScriptedHost : public FakeHost {
    public:
        explicit ScriptedHost(GameFixture& fixture) : m_fixture(fixture) {}
        void processEvents() override;

    private:
        GameFixture& m_fixture;
    };
    struct OutOfDraws {};

    double nextDraw();

    ScriptedHost m_host{*this};
    FakeSpeech m_speech;
    FakeSounds m_sounds;
    int m_languagebase = 3000;
    TavCommands m_machine{m_host, m_speech, m_sounds, m_languagebase};
    std::vector<std::string> m_journal; // Windows-1250, as the fakes wrote it
    std::deque<std::string> m_keys;
    std::deque<double> m_draws;
    std::optional<double> m_keptDraw;
    std::vector<std::int32_t> m_codes;
    std::optional<basic::Interpreter> m_interpreter;
    std::string m_error;
};

} // namespace tavena::test
