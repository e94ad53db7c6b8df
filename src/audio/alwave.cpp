#include "audio/alwave.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace tavena {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(2);
// How long past its length a wave may still report playing before we stop waiting.
constexpr auto kGrace = std::chrono::milliseconds(500);

} // namespace

AlWave::AlWave(const BankWave& wave, const AlContext& output)
    : TimedWave(wave.sampleRate, wave.samples.size(), wave.looped)
    , m_buffer(wave.samples, wave.sampleRate)
    , m_source(m_buffer, output)
{
    m_source.setLooping(wave.looped);
}

void AlWave::setLooped(bool looped)
{
    TimedWave::setLooped(looped);
    m_source.setLooping(looped);
}

void AlWave::setFrequency(int hertz)
{
    TimedWave::setFrequency(hertz);
    m_source.setPitch(static_cast<float>(static_cast<double>(frequency()) / sampleRate()));
}

void AlWave::setVolume(int centibels)
{
    m_source.setGain(static_cast<float>(std::pow(10.0, std::clamp(centibels, -10000, 0) / 2000.0)));
}

void AlWave::play()
{
    m_source.setLooping(looped());
    m_source.play();
}

void AlWave::playAndWait()
{
    m_source.setLooping(false);
    const auto start = std::chrono::steady_clock::now();
    if (!m_source.play()) {
        std::this_thread::sleep_for(onePass());
        return;
    }
    const auto giveUp = start + onePass() + kGrace;
    while (m_source.playing() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(kPoll);
}

void AlWave::stop()
{
    m_source.stop();
}

} // namespace tavena
