#pragma once
// Measurements of recorded or synthesised samples.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tavena::test {

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0; // one past the last sample
};

// Stretches of sound separated by at least gapSamples of samples no louder than threshold.
inline std::vector<Span> soundingSpans(const std::vector<std::int16_t>& x, int threshold, std::size_t gapSamples)
{
    std::vector<Span> spans;
    std::size_t quiet = gapSamples;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::abs(x[i]) <= threshold) {
            ++quiet;
            continue;
        }
        if (quiet >= gapSamples)
            spans.push_back({i, i + 1});
        spans.back().end = i + 1;
        quiet = 0;
    }
    return spans;
}

// Rising zero crossings, interpolated between samples.
inline double zeroCrossingHertz(const std::vector<std::int16_t>& x, Span span, double sampleRate)
{
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = span.begin + 1; i < span.end; ++i) {
        if (x[i - 1] < 0 && x[i] >= 0) {
            const double at = static_cast<double>(i - 1) + x[i - 1] / static_cast<double>(x[i - 1] - x[i]);
            if (first < 0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    return crossings < 2 ? 0 : (crossings - 1) * sampleRate / (last - first);
}

inline double rms(const std::vector<std::int16_t>& x, std::size_t begin, std::size_t end)
{
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i)
        sum += static_cast<double>(x[i]) * x[i];
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0;
}

// |X(bin)|² of the discrete Fourier transform over the whole of x.
inline double binPower(const std::vector<std::int16_t>& x, std::size_t bin)
{
    double re = 0, im = 0;
    const double step = 2 * std::numbers::pi * static_cast<double>(bin) / static_cast<double>(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        re += x[i] * std::cos(step * static_cast<double>(i));
        im -= x[i] * std::sin(step * static_cast<double>(i));
    }
    return re * re + im * im;
}

// How long, in milliseconds, a tone of the given frequency sounds: its level is measured over
// 4 ms windows in 1 ms steps, and the steps at no less than half its strongest level counted.
inline double toneMs(const std::vector<std::int16_t>& x, double sampleRate, double hertz)
{
    const auto window = static_cast<std::size_t>(sampleRate * 0.004);
    const auto hop = static_cast<std::size_t>(sampleRate * 0.001);
    std::vector<double> level;
    for (std::size_t start = 0; start + window <= x.size(); start += hop) {
        double re = 0, im = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / sampleRate;
            re += x[i] * std::cos(phase);
            im -= x[i] * std::sin(phase);
        }
        level.push_back(std::sqrt(re * re + im * im));
    }
    double peak = 0;
    for (double l : level)
        peak = std::max(peak, l);
    std::size_t steps = 0;
    for (double l : level)
        steps += peak > 0 && l >= peak / 2;
    return static_cast<double>(steps);
}

} // namespace tavena::test
