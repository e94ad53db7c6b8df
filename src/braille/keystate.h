#pragma once
// Which keys are down at the moment of the key event being handled, fed by the windows'
// press and release events. An auto-repeated press keeps a key down; auto-repeat never
// releases it.

#include <bitset>

namespace tavena {

class KeyState {
public:
    void press(int code);
    // autoRepeat: the release that the toolkit sends between two repeats of a held key.
    void release(int code, bool autoRepeat);
    // Every key up, e.g. when the application loses the keyboard and misses releases.
    void releaseAll() { m_down.reset(); }
    bool isDown(int code) const;

private:
    std::bitset<256> m_down;
};

} // namespace tavena
