#pragma once
// PRINT USING's formats, where simple: number fields of "#" with ".", ",", a leading "+",
// "**" and "$$", a trailing "+" or "-"; text fields "!", "&" and "\  \"; "_" takes the next
// character as it is. The format starts again when values are left.

#include <string>
#include <string_view>
#include <vector>

namespace tavena::basic {

struct UsingValue {
    bool isText = false;
    double number = 0;
    std::string text;
};

// Throws RuntimeError for a format without a field, or a value of the other kind than its field.
std::string formatUsing(std::string_view format, const std::vector<UsingValue>& values);

} // namespace tavena::basic
