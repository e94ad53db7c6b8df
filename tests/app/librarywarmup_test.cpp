// The libraries start on a thread of their own while the windows are built; in a process of its
// own, since OpenAL reads its configuration once, when it starts.

#include "app/librarywarmup.h"
#include "audio/alcontext.h"
#include "mixperiodcheck.h"
#include "speech/espeaklibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tavena {
namespace {

TEST(LibraryWarmup, TheLibrariesServeTheWindowsThreadAsTheyStartAndKeepTheShortMixingPeriod)
{
    setenv("ALSOFT_DRIVERS", "null", 1);
    unsetenv("ALSOFT_CONF");
    LibraryWarmup warmup;
    warmup.startLibraries();
    // At once, racing the warm-up: each library's first caller waits for its start.
    EXPECT_FALSE(EspeakLibrary::instance().voices().empty());
    AlContext audio;
    ASSERT_TRUE(audio.available()) << audio.failure();
    warmup.finish();
    EXPECT_EQ(std::getenv("ALSOFT_CONF"), nullptr) << "the environment is given back";

    // OpenAL read its configuration on the warm-up's thread: the period asked for there holds.
    expectShortMixPeriod();
}

} // namespace
} // namespace tavena
