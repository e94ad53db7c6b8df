#pragma once

#include <string>
// Whether a byte is a capital letter, the Czech and Slovak accented ones included, in one of
// the code pages that Czech and Slovak text has been written in.

#include <array>
#include <string_view>

namespace tavena {

// For each code page the accented letters as lowercase/uppercase pairs (á Á ä Ä č Č ... ž Ž),
// then the section sign: 45 bytes, every capital at an even position counting from 1.
// Index 2 is Windows-1250, the code page of all our text.
extern const std::array<std::string_view, 8> cpletters;
inline constexpr int kWindows1250 = 2;

// A to Z below 128; above, a capital of the code page's row. Out-of-range pages give false.
bool isupperletter(unsigned char c, int codepage);

} // namespace tavena

namespace tavena {

// The lowercase partner of a Windows-1250 letter (A-Z and the accented capitals); any other
// byte unchanged. For matching names without regard to letter case.
unsigned char tolowerletter(unsigned char c);

// Two Windows-1250 names equal without regard to letter case, accented letters included.
bool sameIgnoringCase(const std::string& a, const std::string& b);

} // namespace tavena
