#include "runtime/functions.h"

#include "locale/integertext.h"
#include "runtime/runtimeerror.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <algorithm>

namespace tavena {

std::int64_t truncate(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double kLimit = 9.2e18;
    if (value >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

double RandomGenerator::draw()
{
    if (m_source)
        return m_source();
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

double RandomGenerator::rnd(double x)
{
    if (x > 0) {
        const double r = draw();
        lastrnd = draw();
        return r;
    }
    if (x == 0)
        return lastrnd;
    seedFromClock();
    return 0;
}

void RandomGenerator::fixSeed(std::uint64_t value)
{
    m_fixedSeed = value;
    m_engine.seed(value);
}

void RandomGenerator::seedFromClock()
{
    m_engine.seed(m_fixedSeed.value_or(
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())));
}

void RandomGenerator::seedWith(std::uint64_t value)
{
    m_engine.seed(m_fixedSeed.value_or(value));
}

std::string timestr(const TimeOfDay& time)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d %02d %02d ", time.hour % 100, time.minute % 100, time.second % 100);
    return buf;
}

std::string leftstr(const std::string& text, double count)
{
    const std::int64_t n = truncate(count);
    if (n <= 0)
        return {};
    return text.substr(0, static_cast<size_t>(std::min<std::int64_t>(n, static_cast<std::int64_t>(text.size()))));
}

std::string rightstr(const std::string& text, double count)
{
    const std::int64_t n = truncate(count);
    if (n <= 0)
        return {};
    if (n >= static_cast<std::int64_t>(text.size()))
        return text;
    return text.substr(text.size() - static_cast<size_t>(n));
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Optional blanks, sign, digits, "." and fraction, exponent; the whole text or nothing.
bool readDecimal(const std::string& s, double& value)
{
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    const size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    if (i != s.size())
        return false;
    // from_chars reads "." whatever the process locale (Qt sets it from the environment) and
    // takes no "+"; a number too large for a double becomes infinite, too small 0.
    const bool negative = s[start] == '-';
    const size_t first = (s[start] == '+' || negative) ? start + 1 : start;
    const auto [end, ec] = std::from_chars(s.data() + first, s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        const size_t e = s.find_first_of("eE", first);
        value = (e != std::string::npos && s[e + 1] == '-') ? 0.0 : std::numeric_limits<double>::infinity();
    }
    if (negative)
        value = -value;
    return true;
}

} // namespace

double val(const std::string& text)
{
    if (text.find('%') != std::string::npos) {
        std::string hex = text;
        for (char& c : hex)
            if (c == '%')
                c = '$';
        // Blanks may stand before the number, as they may in a decimal one.
        const size_t start = std::min(hex.find_first_not_of(' '), hex.size());
        std::int32_t n;
        if (!readInt32(std::string_view(hex).substr(start), HexPrefix::DollarOnly, n))
            throw RuntimeError("'" + text + "' is not a valid hexadecimal number");
        return n;
    }
    double value;
    return readDecimal(text, value) ? value : 0.0;
}

} // namespace tavena
