#pragma once
// The current OpenAL context's device mixes in periods no longer than the one Tavena asks for.

#include "audio/mixperiod.h"

#include <AL/alc.h>

#include <gtest/gtest.h>

namespace tavena {

inline void expectShortMixPeriod()
{
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    ALCint frequency = 0, refresh = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
    ASSERT_GT(refresh, 0);
    EXPECT_LE(frequency / refresh, kMixPeriodFrames);
}

} // namespace tavena
