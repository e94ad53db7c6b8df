#include "basic/listing.h"

#include "basic/errors.h"
#include "locale/codepage.h"

namespace tavena::basic {
namespace {

constexpr int kLastLineNumber = 99999;
constexpr size_t kLongestNamedNumber = 9; // digits that always fit an int

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

} // namespace

std::vector<ListingLine> splitListing(std::string_view text, std::string_view source)
{
    std::vector<ListingLine> lines;
    int textLine = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++textLine;

        size_t i = 0;
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i == line.size())
            continue;
        const size_t digitsStart = i;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9')
            ++i;
        if (i == digitsStart)
            throw ListingError::atTextLine(std::string(source), textLine, ErrorId::NoLineNumber);
        const std::string_view digits = line.substr(digitsStart, i - digitsStart);
        long long number = 0;
        for (char d : digits) {
            number = number * 10 + (d - '0');
            if (number > kLastLineNumber)
                break;
        }
        if (number < 1 || number > kLastLineNumber) {
            // A number too long to name is found by its text line.
            if (digits.size() > kLongestNamedNumber)
                throw ListingError::atTextLine(std::string(source), textLine, ErrorId::LineOutOfRange);
            throw ListingError(std::stoi(std::string(digits)), ErrorId::LineOutOfRange);
        }
        lines.push_back({static_cast<int>(number), std::string(line.substr(i)), std::string(source)});
    }
    return lines;
}

std::string listingFromUtf8(std::string_view utf8)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        utf8.remove_prefix(kByteOrderMark.size());
    return utf8ToCp1250(utf8);
}

} // namespace tavena::basic
