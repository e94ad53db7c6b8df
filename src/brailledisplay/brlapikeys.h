#pragma once
// BrlAPI's key codes, in the command mode, as the keys the windows know.

#include "brailledisplay/brailledisplay.h"

#include <cstdint>
#include <optional>

namespace tavena {

// Nothing for the commands the windows have no use for.
std::optional<DisplayKey> displayKey(std::uint64_t brlapiKeyCode);

} // namespace tavena
