#pragma once

#include <string>

namespace tavena {

// The general decimal form of a number: at most 15 significant digits, no trailing zeros,
// scientific form ("1E20", "1,5E-5") from 10^15 up and below 0.0001.
std::string numtostr(double value, char decimalSeparator);

} // namespace tavena
