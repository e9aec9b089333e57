// From what the window reports of a key to the key codes of a PC keyboard: the
// characters typed, the control keys, and the extended keys as code 0 followed by
// their PC scan code.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sm::platform::window {

// The physical keys that have a meaning of their own here, by their USB usage
// numbers (the scancodes SDL reports).
enum class UsbKey : int {
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    F1 = 58,
    F12 = 69,
    Insert = 73,
    Home = 74,
    PageUp = 75,
    Delete = 76,
    End = 77,
    PageDown = 78,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    KeypadEnter = 88,
    Keypad1 = 89,
    Keypad5 = 93,
    Keypad9 = 97,
    Keypad0 = 98,
    KeypadPeriod = 99,
};

struct KeyPress {
    int usb_key = 0;
    // The character the key gives in the current layout without modifiers
    // ('a' for the key labelled A), or 0.
    char32_t layout_character = 0;
    bool control = false;
    bool num_lock = false;
};

// The codes a key press gives by itself. Keys that type characters give nothing
// here: their characters come as text (see codes_for_text).
std::vector<std::uint8_t> codes_for_key_press(const KeyPress& press);

// The codes of typed text (UTF-8): printable ASCII as itself, the Latin-1 letters
// that code page 437 has as their codes there; any other character is dropped.
std::vector<std::uint8_t> codes_for_text(std::string_view utf8);

} // namespace sm::platform::window
