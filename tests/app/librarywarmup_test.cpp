// The libraries start on a thread of their own while the windows are built; in a process of its
// own, since OpenAL reads its configuration once, when it starts.

#include "app/librarywarmup.h"
#include "audio/alcontext.h"
#include "audio/mixperiod.h"
#include "speech/espeaklibrary.h"

#include <AL/alc.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tavena {
namespace {

TEST(LibraryWarmup, TheLibrariesServeTheWindowsThreadAsTheyStartAndKeepTheShortMixingPeriod)
{
    setenv("ALSOFT_DRIVERS", "null", 1);
    unsetenv("ALSOFT_CONF");
    LibraryWarmup warmup;
    // At once, racing the warm-up: each library's first caller waits for its start.
    EXPECT_FALSE(EspeakLibrary::instance().voices().empty());
    AlContext audio;
    ASSERT_TRUE(audio.available()) << audio.failure();
    warmup.finish();
    EXPECT_EQ(std::getenv("ALSOFT_CONF"), nullptr) << "the environment is given back";

    // OpenAL read its configuration on the warm-up's thread: the period asked for there holds.
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    ALCint frequency = 0, refresh = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
    ASSERT_GT(refresh, 0);
    EXPECT_LE(frequency / refresh, kMixPeriodFrames);
}

} // namespace
} // namespace tavena
