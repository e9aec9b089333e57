/*
 * Turns a key press or typed text into PC key codes through fixed tables. codes_for_key_press
 * tries the control keys, Ctrl with a letter, the function keys, the cursor keys and then the
 * keypad, and the first match decides; an empty result means the key gives no code by itself.
 * codes_for_text decodes UTF-8 one character at a time with take_character and keeps what
 * cp437_code can map.
 */
#include "platform/window/key_mapping.h"

#include <array>
#include <optional>
#include <utility>

namespace sm::platform::window {

namespace {

struct ExtendedKey {
    UsbKey key;
    std::uint8_t scan_code;
};

constexpr std::array<ExtendedKey, 10> cursor_keys = {{
    {UsbKey::Insert, 82},
    {UsbKey::Home, 71},
    {UsbKey::PageUp, 73},
    {UsbKey::Delete, 83},
    {UsbKey::End, 79},
    {UsbKey::PageDown, 81},
    {UsbKey::Right, 77},
    {UsbKey::Left, 75},
    {UsbKey::Down, 80},
    {UsbKey::Up, 72},
}};

// F1 to F12 in order.
constexpr std::array<std::uint8_t, 12> function_key_scan_codes = {59, 60, 61, 62, 63,  64,
                                                                  65, 66, 67, 68, 133, 134};

// Keypad 1 to 9, then 0 and the point, as the cursor keys printed on them; 5 has
// none and gives nothing.
constexpr std::array<std::uint8_t, 11> keypad_scan_codes = {79, 80, 81, 75, 0, 77,
                                                            71, 72, 73, 82, 83};

// The Latin-1 letters that code page 437 holds.
constexpr std::array<std::pair<char32_t, std::uint8_t>, 37> latin1_letters = {{
    {U'\u00AA', 166}, {U'\u00B5', 230}, {U'\u00BA', 167}, {U'\u00C4', 142}, {U'\u00C5', 143},
    {U'\u00C6', 146}, {U'\u00C7', 128}, {U'\u00C9', 144}, {U'\u00D1', 165}, {U'\u00D6', 153},
    {U'\u00DC', 154}, {U'\u00DF', 225}, {U'\u00E0', 133}, {U'\u00E1', 160}, {U'\u00E2', 131},
    {U'\u00E4', 132}, {U'\u00E5', 134}, {U'\u00E6', 145}, {U'\u00E7', 135}, {U'\u00E8', 138},
    {U'\u00E9', 130}, {U'\u00EA', 136}, {U'\u00EB', 137}, {U'\u00EC', 141}, {U'\u00ED', 161},
    {U'\u00EE', 140}, {U'\u00EF', 139}, {U'\u00F1', 164}, {U'\u00F2', 149}, {U'\u00F3', 162},
    {U'\u00F4', 147}, {U'\u00F6', 148}, {U'\u00F9', 151}, {U'\u00FA', 163}, {U'\u00FB', 150},
    {U'\u00FC', 129}, {U'\u00FF', 152},
}};

std::vector<std::uint8_t> extended(std::uint8_t scan_code) {
    return {0, scan_code};
}

// Decodes one UTF-8 sequence at the front of the text; a malformed byte decodes as
// itself above the Unicode range, so it is dropped.
char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    int length = lead < 0x80         ? 1
                 : (lead >> 5) == 6  ? 2
                 : (lead >> 4) == 14 ? 3
                 : (lead >> 3) == 30 ? 4
                                     : 0;
    // A sequence cut short by the end of the text counts as malformed too, so text[i] below stays
    // inside the view.
    if (length == 0 || static_cast<std::size_t>(length) > text.size()) {
        text.remove_prefix(1);
        return 0x110000;
    }
    // The mask keeps the lead byte's payload bits: for the bytes C3 A9, 0xC3 & 0x1F is 3, and (3
    // << 6) | 0x29 gives 0xE9.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto continuation = static_cast<unsigned char>(text[i]);
        if ((continuation & 0xC0) != 0x80) {
            // Only the lead byte is dropped, so decoding resumes at the next byte, which may start
            // a valid character.
            text.remove_prefix(1);
            return 0x110000;
        }
        character = (character << 6) | (continuation & 0x3F);
    }
    text.remove_prefix(length);
    return character;
}

// The code of a typed character: printable ASCII and the Latin-1 letters only.
std::optional<std::uint8_t> cp437_code(char32_t character) {
    // Control characters and 0x7F give no code here; Enter, Tab and the like come from
    // codes_for_key_press.
    if (character >= 0x20 && character <= 0x7E)
        return static_cast<std::uint8_t>(character);
    for (const auto& [letter, code] : latin1_letters)
        if (letter == character)
            return code;
    return std::nullopt;
}

} // namespace

std::vector<std::uint8_t> codes_for_key_press(const KeyPress& press) {
    const int key = press.usb_key;
    auto is = [key](UsbKey usb_key) { return key == static_cast<int>(usb_key); };

    if (is(UsbKey::Return) || is(UsbKey::KeypadEnter))
        return {13};
    if (is(UsbKey::Backspace))
        return {8};
    if (is(UsbKey::Tab))
        return {9};
    if (is(UsbKey::Escape))
        return {27};
    // Ctrl with a letter gives its place in the alphabet: for 'c', 'c' - 'a' + 1 is 3.
    if (press.control && press.layout_character >= U'a' && press.layout_character <= U'z')
        return {static_cast<std::uint8_t>(press.layout_character - U'a' + 1)};
    // The enum names only the two ends, but the numbers between are the keys between: usage 60 is
    // index 2, scan code 61, which is F3.
    if (key >= static_cast<int>(UsbKey::F1) && key <= static_cast<int>(UsbKey::F12))
        return extended(function_key_scan_codes[key - static_cast<int>(UsbKey::F1)]);
    for (const ExtendedKey& cursor_key : cursor_keys)
        if (is(cursor_key.key))
            return extended(cursor_key.scan_code);
    // With num lock on, these keys give nothing here and their characters come as text. With it
    // off, keypad 7 is usage 95, index 6, scan code 71, the same as Home.
    if (!press.num_lock && key >= static_cast<int>(UsbKey::Keypad1) &&
        key <= static_cast<int>(UsbKey::KeypadPeriod)) {
        const std::uint8_t scan_code = keypad_scan_codes[key - static_cast<int>(UsbKey::Keypad1)];
        if (scan_code != 0)
            return extended(scan_code);
    }
    return {};
}

std::vector<std::uint8_t> codes_for_text(std::string_view utf8) {
    std::vector<std::uint8_t> codes;
    // The loop ends on malformed input too, since take_character removes at least one byte each
    // time.
    while (!utf8.empty())
        if (const auto code = cp437_code(take_character(utf8)))
            codes.push_back(*code);
    return codes;
}

} // namespace sm::platform::window
