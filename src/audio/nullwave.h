#pragma once
// A wave with no device behind it: plays nothing, but play-and-wait still takes the wave's
// time, so that the machine keeps its rhythm without a sound card.

#include "audio/timedwave.h"

#include <thread>

namespace tavena {

class NullWave : public TimedWave {
public:
    using TimedWave::TimedWave;

    void setVolume(int) override {}
    void play() override {}
    void playAndWait() override { std::this_thread::sleep_for(onePass()); }
    void stop() override {}
};

} // namespace tavena
