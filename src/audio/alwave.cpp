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
    , m_samples(wave.samples)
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
    const auto gain = static_cast<float>(std::pow(10.0, std::clamp(centibels, -10000, 0) / 2000.0));
    m_source.setGain(gain);
    m_timed.setGain(gain);
}

void AlWave::play()
{
    m_source.setLooping(looped());
    m_source.play();
}

std::vector<std::int16_t> AlWave::render(int ms) const
{
    // At the wave's own rate, reading the looping samples faster or slower by linear
    // interpolation: the pitch is in the samples, so queued plays of different notes follow
    // each other on one source.
    const auto count = static_cast<std::size_t>(static_cast<std::int64_t>(ms) * sampleRate() / 1000);
    std::vector<std::int16_t> out(count);
    const auto n = static_cast<double>(m_samples.size());
    const double step = static_cast<double>(frequency()) / sampleRate();
    double at = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto whole = static_cast<std::size_t>(at);
        const double part = at - static_cast<double>(whole);
        const double a = m_samples[whole];
        const double b = m_samples[(whole + 1) % m_samples.size()];
        out[i] = static_cast<std::int16_t>(std::lround(a + (b - a) * part));
        at = std::fmod(at + step, n);
    }
    return out;
}

void AlWave::playFor(int ms)
{
    m_timedUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    if (ms <= 0 || m_samples.empty())
        return;
    if (!m_timed.valid()) {
        play();
        return;
    }
    m_timed.append(render(ms), sampleRate());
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
    if (std::chrono::steady_clock::now() < m_timedUntil)
        m_timed.clear();
}

} // namespace tavena
