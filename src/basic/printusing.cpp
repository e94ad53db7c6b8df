#include "basic/printusing.h"

#include "basic/errors.h"
#include "runtime/runtimeerror.h"

#include <cmath>
#include <cstdio>

namespace tavena::basic {
namespace {

bool at(std::string_view f, size_t pos, std::string_view what) { return f.substr(pos, what.size()) == what; }

// The length of the text field at pos ("!", "&", "\  \"), or 0.
size_t textField(std::string_view f, size_t pos)
{
    if (pos >= f.size())
        return 0;
    if (f[pos] == '!' || f[pos] == '&')
        return 1;
    if (f[pos] == '\\') {
        size_t end = pos + 1;
        while (end < f.size() && f[end] == ' ')
            ++end;
        if (end < f.size() && f[end] == '\\')
            return end - pos + 1;
    }
    return 0;
}

bool numberFieldAt(std::string_view f, size_t pos)
{
    if (pos >= f.size())
        return false;
    if (f[pos] == '+')
        ++pos;
    return at(f, pos, "#") || at(f, pos, ".#") || at(f, pos, "$$") || at(f, pos, "**");
}

struct NumberField {
    bool leadingSign = false;
    bool trailingPlus = false, trailingMinus = false;
    bool stars = false, dollar = false, commas = false, point = false;
    int whole = 0;    // positions before the point, the "$$" and "**" ones included
    int decimals = 0;
    size_t length = 0;
};

NumberField readNumberField(std::string_view f, size_t pos)
{
    NumberField field;
    const size_t start = pos;
    if (f[pos] == '+') {
        field.leadingSign = true;
        ++pos;
    }
    if (at(f, pos, "**")) {
        field.stars = true;
        field.whole += 2;
        pos += 2;
        if (at(f, pos, "$")) {
            field.dollar = true;
            ++field.whole;
            ++pos;
        }
    } else if (at(f, pos, "$$")) {
        field.dollar = true;
        field.whole += 2;
        pos += 2;
    }
    while (pos < f.size() && (f[pos] == '#' || f[pos] == ',')) {
        field.commas = field.commas || f[pos] == ',';
        ++field.whole;
        ++pos;
    }
    if (pos < f.size() && f[pos] == '.') {
        field.point = true;
        ++pos;
        while (pos < f.size() && f[pos] == '#') {
            ++field.decimals;
            ++pos;
        }
    }
    if (!field.leadingSign && pos < f.size() && (f[pos] == '+' || f[pos] == '-')) {
        (f[pos] == '+' ? field.trailingPlus : field.trailingMinus) = true;
        ++pos;
    }
    field.length = pos - start;
    return field;
}

std::string formatNumber(const NumberField& field, double value)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", field.decimals, std::fabs(value));
    std::string digits(buf);
    const size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : digits.substr(dot + 1);
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    if (whole == "0" && field.whole - (field.dollar ? 1 : 0) - (negative && !field.leadingSign ? 1 : 0) <= 0)
        whole.clear();
    if (field.commas) {
        std::string grouped;
        for (size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0)
                grouped += ',';
            grouped += whole[i];
        }
        whole = std::move(grouped);
    }

    std::string body;
    if (field.leadingSign)
        body += negative ? '-' : '+';
    else if (negative && !field.trailingMinus && !field.trailingPlus)
        body += '-';
    if (field.dollar)
        body += '$';
    body += whole;
    if (field.point) {
        body += '.';
        body += fraction;
    }
    const auto width = static_cast<size_t>(field.whole + (field.point ? 1 + field.decimals : 0) + (field.leadingSign ? 1 : 0));
    std::string out = body.size() > width ? std::string("%") : std::string(width - body.size(), field.stars ? '*' : ' ');
    out += body;
    body = std::move(out);
    if (field.trailingPlus)
        body += negative ? '-' : '+';
    else if (field.trailingMinus)
        body += negative ? '-' : ' ';
    return body;
}

std::string formatText(std::string_view f, size_t pos, size_t length, const std::string& text)
{
    if (f[pos] == '&')
        return text;
    std::string out = text.substr(0, length);
    out.resize(length, ' ');
    return out;
}

[[noreturn]] void wrongKind()
{
    throw RuntimeError(message(ErrorId::TypeMismatch, {}));
}

} // namespace

std::string formatUsing(std::string_view format, const std::vector<UsingValue>& values)
{
    std::string out;
    size_t pos = 0;
    // The literal text up to the next field; false at the end of the format.
    auto literal = [&] {
        while (pos < format.size()) {
            if (textField(format, pos) || numberFieldAt(format, pos))
                return true;
            if (format[pos] == '_' && pos + 1 < format.size())
                ++pos;
            out += format[pos++];
        }
        return false;
    };
    for (const UsingValue& value : values) {
        if (!literal()) {
            if (pos == 0)
                throw RuntimeError(message(ErrorId::IllegalFunctionCall, {}));
            pos = 0;
            if (!literal())
                throw RuntimeError(message(ErrorId::IllegalFunctionCall, {}));
        }
        if (const size_t length = textField(format, pos)) {
            if (!value.isText)
                wrongKind();
            out += formatText(format, pos, length, value.text);
            pos += length;
        } else {
            if (value.isText)
                wrongKind();
            const NumberField field = readNumberField(format, pos);
            out += formatNumber(field, value.number);
            pos += field.length;
        }
    }
    literal();
    return out;
}

} // namespace tavena::basic
