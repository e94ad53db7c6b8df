#include "basic/classicnumber.h"

#include "basic/errors.h"
#include "runtime/numtostr.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tavena::basic {
namespace {

constexpr int kDigits = 7;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The longest number at the front of text: sign, digits, ".", digits, exponent with E or D.
// Its length, 0 when there is none; value is set when there is one.
size_t scanNumber(std::string_view text, double& value)
{
    size_t i = 0;
    std::string plain;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        plain += text[i++], ++digits;
    if (i < text.size() && text[i] == '.') {
        plain += text[i++];
        while (i < text.size() && isDigit(text[i]))
            plain += text[i++], ++digits;
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        const size_t first = j;
        while (j < text.size() && isDigit(text[j]))
            exponent += text[j++];
        if (j > first) {
            plain += exponent;
            i = j;
        }
    }
    // strtod would follow the process locale, which Qt sets from the environment.
    const char* begin = plain.data() + (plain[0] == '+' ? 1 : 0);
    const auto [end, ec] = std::from_chars(begin, plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range)
        value = plain.find("e-") != std::string::npos ? 0.0 : (plain[0] == '-' ? -HUGE_VAL : HUGE_VAL);
    return i;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string classicNumber(double value)
{
    if (value == 0)
        return " 0";
    if (!std::isfinite(value)) {
        std::string out = value < 0 ? "" : " ";
        out += numtostr(value, '.');
        return out;
    }

    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*e", kDigits - 1, std::fabs(value));
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, kDigits - 1);
    const int exponent = std::atoi(buf + kDigits + 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int count = static_cast<int>(digits.size());

    std::string out = value < 0 ? "-" : " ";
    if (exponent >= kDigits || (exponent < 0 && -exponent - 1 + count > kDigits)) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += e;
    } else if (exponent < 0) {
        out += '.';
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const int whole = exponent + 1;
        if (count <= whole) {
            out += digits;
            out.append(static_cast<size_t>(whole - count), '0');
        } else {
            out.append(digits, 0, static_cast<size_t>(whole));
            out += '.';
            out.append(digits, static_cast<size_t>(whole));
        }
    }
    return out;
}

double classicInteger(double value)
{
    const double r = std::round(value);
    if (!(r >= -32768 && r <= 32767))
        failHere(ErrorId::Overflow);
    return r;
}

double classicVal(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    double value = 0;
    return scanNumber(text, value) > 0 ? value : 0.0;
}

bool readClassicNumber(std::string_view text, double& value)
{
    text = trimmed(text);
    if (text.empty()) {
        value = 0;
        return true;
    }
    return scanNumber(text, value) == text.size();
}

} // namespace tavena::basic
