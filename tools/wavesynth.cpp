#include "wavesynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tavena::tools {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kPeriod = 64;

void scaleToPeak(std::vector<double>& x, double peak)
{
    double most = 0;
    for (double v : x)
        most = std::max(most, std::abs(v));
    if (most > 0)
        for (double& v : x)
            v *= peak / most;
}

double harmonicSum(const std::vector<Harmonic>& harmonics, double phase)
{
    double sum = 0;
    for (const Harmonic& h : harmonics)
        sum += h.amplitude * std::sin(h.number * phase);
    return sum;
}

std::vector<double> loopWave(const WaveRecipe& r)
{
    std::vector<double> x(static_cast<std::size_t>(kPeriod) * r.periods);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double phase = kTwoPi * static_cast<double>(i % kPeriod) / kPeriod;
        const double periods = static_cast<double>(i) / kPeriod;
        const double envelope = r.decay > 0 ? r.floor + (1 - r.floor) * std::exp(-periods / r.decay) : 1.0;
        x[i] = envelope * harmonicSum(r.harmonics, phase);
    }
    return x;
}

std::vector<double> onceWave(const WaveRecipe& r)
{
    const auto count = static_cast<std::size_t>(std::lround(r.ms * r.sampleRate / 1000.0));
    const double rate = r.sampleRate;
    std::vector<double> tone(count), noise(count);

    double phase = 0;
    const double end = r.glide > 0 ? r.glide : r.tone;
    for (std::size_t i = 0; i < count && r.tone > 0; ++i) {
        tone[i] = harmonicSum(r.harmonics, phase);
        const double t = static_cast<double>(i) / static_cast<double>(count);
        phase = std::fmod(phase + kTwoPi * r.tone * std::pow(end / r.tone, t) / rate, kTwoPi);
    }
    if (r.noise > 0) {
        std::minstd_rand random(12345); // the same bank on every build
        std::uniform_real_distribution<double> white(-1.0, 1.0);
        const double alpha = r.lowpass > 0 ? 1 - std::exp(-kTwoPi * r.lowpass / rate) : 1.0;
        double filtered = 0;
        for (double& v : noise) {
            filtered += alpha * (white(random) - filtered);
            v = filtered;
        }
    }
    scaleToPeak(tone, 1.0);
    scaleToPeak(noise, r.noise);

    std::vector<double> x(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double ms = 1000.0 * static_cast<double>(i) / rate;
        const double left = r.ms - ms;
        double envelope = 1.0;
        if (r.attack > 0 && ms < r.attack)
            envelope *= ms / r.attack;
        if (r.decay > 0)
            envelope *= std::exp(-ms / r.decay);
        if (r.release > 0 && left < r.release)
            envelope *= std::max(left, 0.0) / r.release;
        x[i] = envelope * (tone[i] + noise[i]);
    }
    return x;
}

} // namespace

BankWave synthesise(const WaveRecipe& recipe)
{
    std::vector<double> x = recipe.looped ? loopWave(recipe) : onceWave(recipe);
    scaleToPeak(x, recipe.level);
    BankWave wave;
    wave.name = recipe.name;
    wave.sampleRate = recipe.sampleRate;
    wave.looped = recipe.looped;
    wave.samples.reserve(x.size());
    for (double v : x)
        wave.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)));
    return wave;
}

} // namespace tavena::tools
