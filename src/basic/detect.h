#pragma once
// A listing as a player opens it: in the dialect asked for, or in the one it is written in.

#include "basic/dialect.h"
#include "basic/program.h"

#include <optional>
#include <string_view>

namespace tavena::basic {

// text: Windows-1250; source names it in messages. Without a dialect, a listing that the
// machine's dialect cannot read but the classic one can is classic; any other is the
// machine's. When neither reads it, the message is that of the dialect that read further
// (the machine's when both stop at the same line).
Program loadListing(std::string_view text, std::string_view source, std::optional<Dialect> dialect);

} // namespace tavena::basic
