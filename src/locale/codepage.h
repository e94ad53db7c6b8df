#pragma once
// The one Windows-1250 codec. Inside Tavena every text is Windows-1250 bytes;
// these convert at the edges, where text meets Qt, a speech engine or a terminal.

#include <string>
#include <string_view>

namespace tavena {

// Windows-1250 bytes to UTF-8. Bytes the code page leaves undefined map to the
// C1 control with the same number, so the conversion never loses a byte.
std::string cp1250ToUtf8(std::string_view cp1250);

// UTF-8 to Windows-1250. A character the code page cannot hold becomes '?';
// malformed UTF-8 sequences become '?' too.
std::string utf8ToCp1250(std::string_view utf8);

// One Unicode code point to Windows-1250; 0 when the code page has no byte for it.
unsigned char unicodeToCp1250(char32_t codePoint);

// One Windows-1250 byte to its Unicode code point.
char32_t cp1250ToUnicode(unsigned char byte);

} // namespace tavena
