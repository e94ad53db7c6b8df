// The OpenAL device mixes in short periods, pauses while nothing plays and runs again before
// the next sound; on OpenAL Soft's null backend, in a process of its own (OpenAL reads its
// configuration once).

#include "audio/alcontext.h"
#include "audio/alobjects.h"
#include "mixperiodcheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace tavena {
namespace {

using namespace std::chrono_literals;

bool within(std::chrono::milliseconds limit, const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(5ms);
    return done();
}

TEST(DeviceIdle, PausesWhenNothingPlaysAndRunsAgainForTheNextSound)
{
    setenv("ALSOFT_DRIVERS", "null", 1);
    AlContext audio(100ms);
    ASSERT_TRUE(audio.available()) << audio.failure();
    const AlBuffer tone(std::vector<std::int16_t>(4410, 8000), 44100); // 100 ms
    AlSource shot(tone, audio);
    AlSource held(tone, audio);
    held.setLooping(true);

    EXPECT_TRUE(within(2s, [&] { return audio.sleeping(); })) << "idle from the start";

    held.play();
    EXPECT_FALSE(audio.sleeping()) << "woken before the sound starts";
    std::this_thread::sleep_for(400ms);
    EXPECT_FALSE(audio.sleeping()) << "a held sound keeps the device running past the linger";

    held.stop();
    EXPECT_TRUE(within(2s, [&] { return audio.sleeping(); }));

    shot.play();
    EXPECT_FALSE(audio.sleeping());
    // On a paused device it would stay playing for ever.
    EXPECT_TRUE(within(2s, [&] { return !shot.playing(); })) << "the device mixes it to its end";
    EXPECT_TRUE(within(2s, [&] { return audio.sleeping(); }));
}

TEST(DeviceIdle, TheDeviceMixesInShortPeriods)
{
    setenv("ALSOFT_DRIVERS", "null", 1);
    AlContext audio;
    ASSERT_TRUE(audio.available()) << audio.failure();
    expectShortMixPeriod();
}

} // namespace
} // namespace tavena
