#pragma once
// What every wave of the list knows whether or not a device plays it: its looped flag and
// how long one pass lasts at the frequency it was last given.

#include "runtime/sounddevice.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace tavena {

class TimedWave : public Wave {
public:
    TimedWave(std::uint32_t sampleRate, std::size_t sampleCount, bool looped)
        : m_sampleRate(sampleRate), m_sampleCount(sampleCount), m_frequency(sampleRate), m_looped(looped) {}

    void setLooped(bool looped) override { m_looped = looped; }
    void setFrequency(int hertz) override { m_frequency = hertz > 0 ? static_cast<std::uint32_t>(hertz) : 1; }

protected:
    std::uint32_t sampleRate() const { return m_sampleRate; }
    std::uint32_t frequency() const { return m_frequency; }
    bool looped() const { return m_looped; }
    std::chrono::microseconds onePass() const
    {
        return std::chrono::microseconds(static_cast<std::int64_t>(1e6 * static_cast<double>(m_sampleCount) / m_frequency));
    }

private:
    std::uint32_t m_sampleRate;
    std::size_t m_sampleCount;
    std::uint32_t m_frequency;
    bool m_looped;
};

} // namespace tavena
