#include "braille/keystate.h"

namespace tavena {
namespace {

bool valid(int code)
{
    return code > 0 && code < 256;
}

} // namespace

void KeyState::press(int code)
{
    if (valid(code))
        m_down.set(static_cast<size_t>(code));
}

void KeyState::release(int code, bool autoRepeat)
{
    if (valid(code) && !autoRepeat)
        m_down.reset(static_cast<size_t>(code));
}

bool KeyState::isDown(int code) const
{
    return valid(code) && m_down.test(static_cast<size_t>(code));
}

} // namespace tavena
