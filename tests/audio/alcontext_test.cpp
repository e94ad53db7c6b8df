// The device opened ahead on another thread is the one the first AlContext plays on; in a
// process of its own (the device opened ahead is the process's first).

#include "audio/alcontext.h"
#include "mixperiodcheck.h"

#include <AL/alc.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace tavena {
namespace {

TEST(AlContext, TheFirstContextTakesOverTheDeviceOpenedAheadAndNoOtherIsOpenedAhead)
{
    setenv("ALSOFT_DRIVERS", "null", 1);
    {
        const MixPeriodRequest shortPeriod;
        std::thread(&AlContext::openAhead).join();
    }
    ALCcontext* const ahead = alcGetCurrentContext();
    ASSERT_NE(ahead, nullptr);
    {
        const AlContext audio;
        ASSERT_TRUE(audio.available()) << audio.failure();
        EXPECT_EQ(alcGetCurrentContext(), ahead) << "a second device was opened";
        expectShortMixPeriod();
    }
    EXPECT_EQ(alcGetCurrentContext(), nullptr) << "closed with the context that took it over";

    // Handed over once: a later call opens nothing, and the next context opens its own.
    AlContext::openAhead();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    const AlContext next;
    EXPECT_TRUE(next.available()) << next.failure();
}

} // namespace
} // namespace tavena
