#pragma once
// The machine's built-in functions that have no screen, key or sound side.

#include "runtime/host.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace tavena {

// The one pseudo-random generator of the machine, with RND's two-draw rule.
class RandomGenerator {
public:
    // x > 0: a fresh draw in [0, 1), and a second draw kept for RND(0).
    // x = 0: the kept draw. x < 0: reseeds from the clock and returns 0.
    double rnd(double x);
    // Reseeds from the clock, or from the fixed random seed when one is set.
    void seedFromClock();
    // Reseeds from value, or from the fixed random seed when one is set.
    void seedWith(std::uint64_t value);
    // One draw in [0, 1), for the classic RND that keeps no second draw.
    double next() { return draw(); }
    // Every later reseed uses this value instead of the clock, so a run can be replayed.
    void fixSeed(std::uint64_t value);
    // Tests script the draws: each draw calls source instead of the generator.
    void setSource(std::function<double()> source) { m_source = std::move(source); }

private:
    double draw();

    std::mt19937_64 m_engine{0};
    std::optional<std::uint64_t> m_fixedSeed;
    std::function<double()> m_source;
    double lastrnd = 0;
};

// "hh mm ss " : nine characters, the last a space.
std::string timestr(const TimeOfDay& time);
std::string leftstr(const std::string& text, double count);
std::string rightstr(const std::string& text, double count);
// Decimal (always with "."), or a 32-bit integer when the text holds "%" (read as "$" hex).
// Throws RuntimeError for a "%" text that is no such integer.
double val(const std::string& text);

// Truncation toward zero wherever the machine needs a whole number; out-of-range values
// and NaN clamp instead of being undefined.
std::int64_t truncate(double value);

} // namespace tavena
