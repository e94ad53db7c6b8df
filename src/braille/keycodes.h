#pragma once
// The key codes the machine's keyboard speaks in (Windows virtual key numbers), written once.

namespace tavena::vk {

enum : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Escape = 27,
    Space = 32,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    Digit0 = 48, // '0'..'9' follow in order
    A = 65,      // 'A'..'Z' follow in order
    D = 68,
    F = 70,
    J = 74,
    K = 75,
    L = 76,
    S = 83,
    F1 = 112, // F1..F12 follow in order
    F2 = 113,
    F4 = 115,
    F6 = 117,
    F7 = 118,
    F8 = 119,
    Oem1 = 186,     // ;
    OemPlus = 187,  // =
    OemComma = 188, // ,
    OemMinus = 189, // -
    OemPeriod = 190, // .
    Oem2 = 191,     // / (gives no character in the echo)
    Oem3 = 192,     // `
    Oem4 = 219,     // [
    Oem5 = 220,     // backslash
    Oem6 = 221,     // ]
    Oem7 = 222,     // '
    Oem8 = 223,     // any other character key
};

// The dot keys of the Braille chord keyboard, dot 1 first.
inline constexpr int dotKeys[6] = {F, D, S, J, K, L};

} // namespace tavena::vk
