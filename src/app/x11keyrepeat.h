#pragma once
// The X server's own key repeat, made visible: with detectable auto-repeat a held key sends
// further presses and no release until it really goes up, so a chord's release is never
// reported in the middle of a held chord. Nothing happens on other platforms.

namespace tavena {

// True when the X server took the request; false on other platforms or when it refused.
bool requestDetectableAutoRepeat();

} // namespace tavena
