#include "brailledisplay/brlapikeys.h"

#include <brlapi.h>

namespace tavena {
namespace {

using Kind = DisplayKey::Kind;

std::optional<DisplayKey> command(brlapi_keyCode_t code)
{
    const brlapi_keyCode_t block = code & BRLAPI_KEY_CMD_BLK_MASK;
    const auto argument = static_cast<int>(code & BRLAPI_KEY_CMD_ARG_MASK);
    if (block == BRLAPI_KEY_CMD_ROUTE)
        return DisplayKey{Kind::Route, argument};
    if (block != 0)
        return std::nullopt;
    switch (code & BRLAPI_KEY_CODE_MASK) {
    case BRLAPI_KEY_CMD_LNUP:
        return DisplayKey{Kind::LineUp};
    case BRLAPI_KEY_CMD_LNDN:
        return DisplayKey{Kind::LineDown};
    case BRLAPI_KEY_CMD_FWINLT:
        return DisplayKey{Kind::PanLeft};
    case BRLAPI_KEY_CMD_FWINRT:
        return DisplayKey{Kind::PanRight};
    default:
        return std::nullopt;
    }
}

std::optional<DisplayKey> symbol(brlapi_keyCode_t code)
{
    const brlapi_keyCode_t sym = code & BRLAPI_KEY_CODE_MASK;
    switch (sym) {
    case BRLAPI_KEY_SYM_BACKSPACE:
        return DisplayKey{Kind::Backspace};
    case BRLAPI_KEY_SYM_DELETE:
        return DisplayKey{Kind::Delete};
    case BRLAPI_KEY_SYM_LINEFEED:
        return DisplayKey{Kind::Enter};
    default:
        break;
    }
    // Latin-1 comes as itself, the rest of Unicode with a marker bit; other symbols are keys
    // such as the function keys. A character typed with Control or Meta is a shortcut, not text.
    if (code & (BRLAPI_KEY_FLG_CONTROL | BRLAPI_KEY_FLG_META))
        return std::nullopt;
    char32_t character = 0;
    if (sym & BRLAPI_KEY_SYM_UNICODE)
        character = static_cast<char32_t>(sym & 0x00FFFFFF);
    else if (sym <= 0xFF)
        character = static_cast<char32_t>(sym);
    if (character < 0x20 || character == 0x7F)
        return std::nullopt;
    return DisplayKey{Kind::Character, 0, character};
}

} // namespace

std::optional<DisplayKey> displayKey(std::uint64_t brlapiKeyCode)
{
    const brlapi_keyCode_t code = brlapiKeyCode;
    switch (code & BRLAPI_KEY_TYPE_MASK) {
    case BRLAPI_KEY_TYPE_CMD:
        return command(code);
    case BRLAPI_KEY_TYPE_SYM:
        return symbol(code);
    default:
        return std::nullopt;
    }
}

} // namespace tavena
