/*
 * Runs a table of browser key events through codes_for_dom_key and compares the key codes that
 * come back. A character gives one code, an extended key gives 0 followed by a scan code, and a
 * key with nothing to deliver gives an empty list. A new case needs only a new row.
 */
#include "platform/web/dom_keys.h"

#include <gtest/gtest.h>

namespace sm::platform::web {
namespace {

using Codes = std::vector<std::uint8_t>;

struct KeyCase {
    const char* name;
    DomKeyEvent event;
    Codes codes;
};

// The event's second string decides the character: KeyQ with "a" expects 'a', and Numpad1 with
// "End" expects 0, 79, while Numpad8 with "8" expects '8'. The third field is Ctrl, which turns a
// letter into its place in the alphabet, so A gives 1 and Z gives 26; the AltGr row sets the
// fourth as well and still expects '@'.
const KeyCase key_cases[] = {
    {"a letter types itself", {"KeyA", "a"}, {'a'}},
    {"Shift gives the capital", {"KeyA", "A"}, {'A'}},
    {"the layout decides the character", {"KeyQ", "a"}, {'a'}},
    {"space", {"Space", " "}, {32}},
    {"a digit", {"Digit8", "8"}, {'8'}},
    {"a Latin-1 letter in code page 437", {"Semicolon", "\xC3\xA9"}, {130}},
    {"a character code page 437 lacks", {"KeyE", "\xE2\x82\xAC"}, {}},
    {"Enter", {"Enter", "Enter"}, {13}},
    {"keypad Enter", {"NumpadEnter", "Enter"}, {13}},
    {"Backspace", {"Backspace", "Backspace"}, {8}},
    {"Tab", {"Tab", "Tab"}, {9}},
    {"Escape", {"Escape", "Escape"}, {27}},
    {"Ctrl+A", {"KeyA", "a", true}, {1}},
    {"Ctrl+Shift+Z", {"KeyZ", "Z", true}, {26}},
    {"Ctrl+digit gives nothing", {"Digit1", "1", true}, {}},
    {"AltGr types its character", {"KeyQ", "@", true, true}, {'@'}},
    {"Meta shortcuts are the browser's", {"KeyC", "c", false, false, true}, {}},
    {"F1", {"F1", "F1"}, {0, 59}},
    {"F10", {"F10", "F10"}, {0, 68}},
    {"F12", {"F12", "F12"}, {0, 134}},
    {"F13 is not a PC key", {"F13", "F13"}, {}},
    {"Up", {"ArrowUp", "ArrowUp"}, {0, 72}},
    {"Left", {"ArrowLeft", "ArrowLeft"}, {0, 75}},
    {"Home", {"Home", "Home"}, {0, 71}},
    {"PgDn", {"PageDown", "PageDown"}, {0, 81}},
    {"Del", {"Delete", "Delete"}, {0, 83}},
    {"keypad 1 without NumLock is End", {"Numpad1", "End"}, {0, 79}},
    {"keypad 0 without NumLock is Ins", {"Numpad0", "Insert"}, {0, 82}},
    {"keypad 5 without NumLock", {"Numpad5", "Clear"}, {}},
    {"keypad 8 with NumLock types 8", {"Numpad8", "8"}, {'8'}},
    {"keypad point with NumLock", {"NumpadDecimal", "."}, {'.'}},
    {"a dead key waits for the next", {"BracketLeft", "Dead"}, {}},
    {"Shift alone", {"ShiftLeft", "Shift"}, {}},
};

TEST(DomKeys, KeydownsGiveTheWindowsCodes) {
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the name tells which row failed.
    for (const KeyCase& key_case : key_cases)
        EXPECT_EQ(codes_for_dom_key(key_case.event), key_case.codes) << key_case.name;
}

} // namespace
} // namespace sm::platform::web
