#pragma once
// Reading text by words, as the review window and the data-entry dialog do.

#include <string>
#include <string_view>

namespace tavena {

// What ends a word: carriage return, space and comma.
inline constexpr std::string_view worddelimiters = "\r ,";

// The characters from pos up to, not including, the first delimiter or the end of the text;
// empty when pos stands on a delimiter or past the end.
inline std::string wordAt(const std::string& text, size_t pos)
{
    if (pos >= text.size())
        return {};
    const size_t end = text.find_first_of(worddelimiters, pos);
    return text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
}

} // namespace tavena
