#pragma once
// Numbers as classic Microsoft BASIC writes and reads them.

#include <string>
#include <string_view>

namespace tavena::basic {

// Seven significant digits after a sign place (a blank, or "-"), no leading zero, and the
// exponent form "1.234568E+07" where the fixed form would need more than seven digits:
// 1/3 gives " .3333333", -2.5 "-2.5", 1E7 " 1E+07". STR$ gives this; PRINT adds a blank.
std::string classicNumber(double value);

// VAL: the number at the start of the text after blanks, 0 when none starts it ("12AB" is 12).
double classicVal(std::string_view text);

// What an integer variable (name%) holds when given this: rounded half away from zero
// (2.5 is 3, -2.5 is -3). Throws RuntimeError "overflow" outside -32768 to 32767.
double classicInteger(double value);

// A whole field of INPUT or DATA read as a number; false when it is not one. A blank field is 0.
bool readClassicNumber(std::string_view text, double& value);

} // namespace tavena::basic
