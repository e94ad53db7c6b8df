// SOUND, BEEP and CLICK as the machine plays them on a device that logs every call.

#include "fakes/fakehost.h"
#include "fakes/fakesounds.h"
#include "fakes/fakespeech.h"
#include "runtime/runtimeerror.h"
#include "runtime/tavcommands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tavena {
namespace {

using Lines = std::vector<std::string>;

// The four calls that start one channel of a chord.
Lines started(const std::string& wave, int hertz, int volume = 0)
{
    return {wave + " looped 1", wave + " freq " + std::to_string(hertz), wave + " volume " + std::to_string(volume),
            wave + " play"};
}

Lines join(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Time passes in whole milliseconds; a key can go down at a given moment of a wait.
class ClockHost : public test::FakeHost {
public:
    int now = 0;
    int keyAt = -1;
    std::function<void()> keyDown;

    void waitUntil(const std::function<bool()>& done, int timeoutMs) override
    {
        waits.push_back(timeoutMs);
        for (const int start = now; !done() && now - start < timeoutMs;)
            if (++now == keyAt)
                keyDown();
    }
};

class SoundStatements : public testing::Test {
protected:
    ClockHost host;
    test::FakeSpeech speech;
    test::FakeSounds sounds;
    int languagebase = 2000;
    TavCommands machine{host, speech, sounds, languagebase};
};

struct StatementCase {
    const char* what;
    std::function<void(TavCommands&)> before; // not logged
    std::function<void(TavCommands&)> act;
    Lines log;
    std::vector<int> waits;
    int lastwaveset;
    int lastduration;
};

void PrintTo(const StatementCase& c, std::ostream* os) { *os << c.what; }

class SoundStatementCases : public SoundStatements, public testing::WithParamInterface<StatementCase> {};

TEST_P(SoundStatementCases, PlayWaitAndRemember)
{
    const StatementCase& c = GetParam();
    machine.resetscreen();
    if (c.before)
        c.before(machine);
    sounds.log.clear();
    host.waits.clear();
    c.act(machine);
    EXPECT_EQ(sounds.log, c.log);
    EXPECT_EQ(host.waits, c.waits);
    EXPECT_EQ(machine.lastwaveset, c.lastwaveset);
    EXPECT_EQ(machine.lastduration, c.lastduration);
    EXPECT_FALSE(machine.soundplaying);
}

const double kNaN = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundStatementCases,
    testing::Values(
        StatementCase{"SetTenRepeatsTheLastSet", [](TavCommands& m) { m.sound({100}, 50, 1); },
                      [](TavCommands& m) { m.sound({680, 850}, 120, 10); },
                      join({started("snd11", 43520), started("snd21", 54400), {"snd11 stop", "snd21 stop"}}), {120}, 1,
                      120},
        StatementCase{"NegativeDurationRightAfterResetIsOneMs",
                      [](TavCommands& m) {
                          m.sound({100}, 500, 4);
                          m.resetscreen();
                      },
                      [](TavCommands& m) { m.sound({440}, -1, 8); },
                      join({started("snd18", 28160), {"snd18 stop"}}), {1}, 8, 1},
        StatementCase{"NotANumberDurationRepeatsTheLast", [](TavCommands& m) { m.sound({100}, 700, 4); },
                      [](TavCommands& m) { m.sound({480}, kNaN, 10); },
                      join({started("snd14", 30720), {"snd14 stop"}}), {700}, 4, 700},
        StatementCase{"NotesBetweenMinusOneAndOnePlayAsTwo", nullptr,
                      [](TavCommands& m) { m.sound({0, 0.9, -0.9}, 900, 0); },
                      join({started("snd10", 128), started("snd20", 128), started("snd30", 128),
                            {"snd10 stop", "snd20 stop", "snd30 stop"}}),
                      {900}, 0, 900},
        StatementCase{"FourNotesOfTheHorn", nullptr, [](TavCommands& m) { m.sound({300, 600, 1200, 2400}, 200, 0); },
                      join({started("snd10", 19200), started("snd20", 38400), started("snd30", 76800),
                            started("snd40", 153600), {"snd10 stop", "snd20 stop", "snd30 stop", "snd40 stop"}}),
                      {200}, 0, 200},
        StatementCase{"FractionsAreTruncated", nullptr, [](TavCommands& m) { m.sound({440.9}, 99.9, 5.7); },
                      join({started("snd15", 28160), {"snd15 stop"}}), {99}, 5, 99},
        StatementCase{"EveryWaveGetsTheVolume", [](TavCommands& m) { m.sndvolume = -2500; },
                      [](TavCommands& m) {
                          m.sound({500}, 150, 8);
                          m.beep();
                          m.click(2);
                      },
                      join({started("snd18", 32000, -2500),
                            {"snd18 stop", "beep volume -2500", "beep wait", "click2 volume -2500", "click2 wait"}}),
                      {150}, 8, 150},
        StatementCase{"ClickNumberIsTruncated", nullptr, [](TavCommands& m) { m.click(19.7); },
                      {"click19 volume 0", "click19 wait"}, {}, 1, 1},
        StatementCase{"ZeroDurationPlaysWithoutWaiting", nullptr, [](TavCommands& m) { m.sound({440}, 0, 1); },
                      join({started("snd11", 28160), {"snd11 stop"}}), {}, 1, 0},
        StatementCase{"HugeNoteIsHeldWithinRange", nullptr, [](TavCommands& m) { m.sound({1e300}, 10, 1); },
                      join({started("snd11", 64 << 20), {"snd11 stop"}}), {10}, 1, 10},
        StatementCase{"NegativeSetNamesItsOwnWave", nullptr, [](TavCommands& m) { m.sound({440}, 10, -1); },
                      join({started("snd1-1", 28160), {"snd1-1 stop"}}), {10}, 255, 10},
        StatementCase{"SoundsOffPlayNothingAndKeepTheLastValues", [](TavCommands& m) {
                          m.sound({100}, 77, 4);
                          m.soundsenabled = false;
                      },
                      [](TavCommands& m) {
                          m.sound({440}, 300, 1);
                          m.beep();
                          m.click(9);
                      },
                      {}, {}, 4, 77}),
    [](const testing::TestParamInfo<StatementCase>& p) { return p.param.what; });

TEST_F(SoundStatements, KeyDownCutsAChordShort)
{
    host.keyAt = 50;
    host.keyDown = [this] { machine.keyDown(); };
    machine.sound({300, 450}, 900, 5);
    EXPECT_EQ(host.now, 50);
    EXPECT_FALSE(machine.soundplaying);
    EXPECT_EQ(Lines(sounds.log.end() - 2, sounds.log.end()), (Lines{"snd15 stop", "snd25 stop"}));

    // The next chord is held for its whole duration again.
    machine.sound({400}, 100, 3);
    EXPECT_EQ(host.now, 150);
}

TEST_F(SoundStatements, MissingWaveEndsTheRunAndSilencesTheChord)
{
    sounds.missing = {"snd21"};
    try {
        machine.sound({680, 850}, 120, 1);
        FAIL() << "a missing wave was not reported";
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Wave 'snd21' not found");
    }
    EXPECT_EQ(sounds.log, join({started("snd11", 43520), {"snd11 stop"}}));
    EXPECT_FALSE(machine.soundplaying);
    EXPECT_TRUE(host.waits.empty());

    sounds.missing = {"click7"};
    EXPECT_THROW(machine.click(7), RuntimeError);
}

} // namespace
} // namespace tavena
