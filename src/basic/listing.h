#pragma once
// Listing text to numbered lines.

#include <string>
#include <string_view>
#include <vector>

namespace tavena::basic {

struct ListingLine {
    int number;
    std::string body;   // what follows the number
    std::string source; // the file it comes from, for messages
};

// Splits a Windows-1250 listing into its numbered lines, in the order written; blank lines
// are skipped. source names the text in the message for a line that has no number.
std::vector<ListingLine> splitListing(std::string_view text, std::string_view source);

} // namespace tavena::basic

namespace tavena::basic {

// A UTF-8 listing file's text in Windows-1250, without a byte order mark.
std::string listingFromUtf8(std::string_view utf8);

} // namespace tavena::basic
