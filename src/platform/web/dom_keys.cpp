#include "platform/web/dom_keys.h"

#include "platform/window/key_mapping.h"

#include <array>
#include <utility>

namespace sm::platform::web {

namespace {

using window::UsbKey;

constexpr std::array<std::pair<std::string_view, UsbKey>, 17> named_keys = {{
    {"Enter", UsbKey::Return},
    {"Escape", UsbKey::Escape},
    {"Backspace", UsbKey::Backspace},
    {"Tab", UsbKey::Tab},
    {"Insert", UsbKey::Insert},
    {"Home", UsbKey::Home},
    {"PageUp", UsbKey::PageUp},
    {"Delete", UsbKey::Delete},
    {"End", UsbKey::End},
    {"PageDown", UsbKey::PageDown},
    {"ArrowRight", UsbKey::Right},
    {"ArrowLeft", UsbKey::Left},
    {"ArrowDown", UsbKey::Down},
    {"ArrowUp", UsbKey::Up},
    {"NumpadEnter", UsbKey::KeypadEnter},
    {"Numpad0", UsbKey::Keypad0},
    {"NumpadDecimal", UsbKey::KeypadPeriod},
}};

constexpr int usb(UsbKey key) {
    return static_cast<int>(key);
}

// The number after a prefix ("F7" gives 7), or 0.
int number_after(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix) || text.size() == prefix.size() ||
        text.size() > prefix.size() + 2)
        return 0;
    int number = 0;
    for (const char digit : text.substr(prefix.size())) {
        if (digit < '0' || digit > '9')
            return 0;
        number = number * 10 + (digit - '0');
    }
    return number;
}

// The one character a `key` value stands for, or 0 when it names a key
// ("Enter", "Dead", "Unidentified").
char32_t single_character(std::string_view key) {
    if (key.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(key.front());
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    if (length == 0 || length != key.size())
        return 0;
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        character = (character << 6) | (static_cast<unsigned char>(key[i]) & 0x3F);
    return character;
}

} // namespace

int usb_key_for_code(std::string_view code) {
    for (const auto& [name, key] : named_keys)
        if (name == code)
            return usb(key);
    if (const int function = number_after(code, "F"); function >= 1 && function <= 12)
        return usb(UsbKey::F1) + function - 1;
    if (const int digit = number_after(code, "Numpad"); digit >= 1 && digit <= 9)
        return usb(UsbKey::Keypad1) + digit - 1;
    return 0;
}

std::vector<std::uint8_t> codes_for_dom_key(const DomKeyEvent& event) {
    const char32_t character = single_character(event.key);
    window::KeyPress press;
    press.usb_key = usb_key_for_code(event.code);
    // With Control held the browser still gives the layout's letter; Shift makes
    // it a capital, which the mapping takes as the same key.
    press.layout_character =
        character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
    press.control = event.control;
    // A keypad key gives a digit or a point only while NumLock is on.
    press.num_lock = event.code.starts_with("Numpad") && character != 0;
    std::vector<std::uint8_t> codes = window::codes_for_key_press(press);
    // AltGr comes as Control and Alt together, and types its character.
    const bool typing = !event.meta && (!event.control || event.alt);
    if (codes.empty() && character != 0 && typing)
        codes = window::codes_for_text(event.key);
    return codes;
}

} // namespace sm::platform::web
