#include "braille/braillekeyboard.h"

#include "braille/keycodes.h"
#include "braille/keystate.h"

namespace tavena {

void BrailleKeyboard::readchord(const KeyState& keys)
{
    std::string dots;
    for (int dot = 0; dot < 6; ++dot)
        if (keys.isDown(vk::dotKeys[dot]))
            dots += static_cast<char>('1' + dot);
    if (!dots.empty()) {
        dotpattern = dots;
        return;
    }
    dotpattern.assign(keys.isDown(vk::Space) ? 1 : 0, ' '); // the space bar alone is a Braille space
    activeprefix.clear();
}

std::string BrailleKeyboard::translatechord(const std::string& pattern)
{
    if (pattern == " ") {
        activeprefix.clear();
        return " ";
    }
    if (pattern.empty())
        return {};
    for (const brlpreftype& prefix : table.brailleprefixes)
        if (prefix.dots == pattern) {
            activeprefix = prefix.prefix;
            return {};
        }
    for (const brlchartype& entry : table.braillechars)
        if (entry.dots == pattern && entry.section == activeprefix) {
            if (activeprefix == "#cap")
                activeprefix.clear();
            return entry.text;
        }
    return {};
}

} // namespace tavena
