#include "platform/window/key_mapping.h"

#include <gtest/gtest.h>

namespace sm::platform::window {
namespace {

using Codes = std::vector<std::uint8_t>;

struct KeyCase {
    const char* name;
    KeyPress press;
    Codes codes;
};

constexpr int usb(UsbKey key) {
    return static_cast<int>(key);
}

const KeyCase key_cases[] = {
    {"Enter", {usb(UsbKey::Return)}, {13}},
    {"keypad Enter", {usb(UsbKey::KeypadEnter), 0, false, true}, {13}},
    {"Backspace", {usb(UsbKey::Backspace)}, {8}},
    {"Tab", {usb(UsbKey::Tab)}, {9}},
    {"Esc", {usb(UsbKey::Escape)}, {27}},
    {"Ctrl+A", {4, U'a', true}, {1}},
    {"Ctrl+Z", {29, U'z', true}, {26}},
    // The letter follows the layout, not the key's place: the key where a US
    // keyboard has Q types a on a French one.
    {"Ctrl+A on an AZERTY layout", {20, U'a', true}, {1}},
    {"Ctrl+digit gives nothing", {30, U'1', true}, {}},
    {"a letter alone comes as text", {4, U'a'}, {}},
    {"F1", {usb(UsbKey::F1)}, {0, 59}},
    {"F10", {usb(UsbKey::F1) + 9}, {0, 68}},
    {"F11", {usb(UsbKey::F1) + 10}, {0, 133}},
    {"F12", {usb(UsbKey::F12)}, {0, 134}},
    {"Up", {usb(UsbKey::Up)}, {0, 72}},
    {"Down", {usb(UsbKey::Down)}, {0, 80}},
    {"Left", {usb(UsbKey::Left)}, {0, 75}},
    {"Right", {usb(UsbKey::Right)}, {0, 77}},
    {"Home", {usb(UsbKey::Home)}, {0, 71}},
    {"End", {usb(UsbKey::End)}, {0, 79}},
    {"PgUp", {usb(UsbKey::PageUp)}, {0, 73}},
    {"PgDn", {usb(UsbKey::PageDown)}, {0, 81}},
    {"Ins", {usb(UsbKey::Insert)}, {0, 82}},
    {"Del", {usb(UsbKey::Delete)}, {0, 83}},
    {"Ctrl+Home is still Home", {usb(UsbKey::Home), 0, true}, {0, 71}},
    {"keypad 1 without NumLock", {usb(UsbKey::Keypad1)}, {0, 79}},
    {"keypad 8 without NumLock", {usb(UsbKey::Keypad1) + 7}, {0, 72}},
    {"keypad 9 without NumLock", {usb(UsbKey::Keypad9)}, {0, 73}},
    {"keypad 0 without NumLock", {usb(UsbKey::Keypad0)}, {0, 82}},
    {"keypad point without NumLock", {usb(UsbKey::KeypadPeriod)}, {0, 83}},
    {"keypad 5 without NumLock", {usb(UsbKey::Keypad5)}, {}},
    // With NumLock on the keypad types digits, which come as text.
    {"keypad 8 with NumLock", {usb(UsbKey::Keypad1) + 7, 0, false, true}, {}},
    {"keypad point with NumLock", {usb(UsbKey::KeypadPeriod), 0, false, true}, {}},
    {"Shift alone", {225}, {}},
};

TEST(KeyMapping, KeyPressesGiveTheirPcCodes) {
    for (const KeyCase& key_case : key_cases)
        EXPECT_EQ(codes_for_key_press(key_case.press), key_case.codes) << key_case.name;
}

struct TextCase {
    const char* utf8;
    Codes codes;
};

const TextCase text_cases[] = {
    {"a", {'a'}},
    {"A b~", {'A', ' ', 'b', '~'}},
    {"\u00e9", {130}},                       // é
    {"\u00c7\u00fc\u00df", {128, 129, 225}}, // Ç ü ß
    {"\u00ff\u00c5", {152, 143}},            // ÿ Å
    {"\u00c0", {}},                          // À is not in code page 437
    {"\u00a3", {}},                          // £ is no letter
    {"\u20ac", {}},                          // €
    {"x\U0001F600y", {'x', 'y'}},            // a character outside the basic plane
    {"\x7f", {}},
    {"\xe9", {}},     // a Latin-1 byte, not UTF-8
    {"\xc3", {}},     // a sequence cut short
    {"\xc3(", {'('}}, // a lead byte without its continuation
};

TEST(KeyMapping, TextGivesCodePage437Codes) {
    for (const TextCase& text_case : text_cases)
        EXPECT_EQ(codes_for_text(text_case.utf8), text_case.codes) << text_case.utf8;
}

} // namespace
} // namespace sm::platform::window
