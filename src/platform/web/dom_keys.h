// From a browser's keydown event to the key codes of a PC keyboard, through the
// window's own key mapping: the physical key (the event's `code`) as its USB
// usage number, and the character it gives (the event's `key`) as typed text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sm::platform::web {

struct DomKeyEvent {
    std::string_view code; // the physical key, "KeyA", "ArrowUp", "Numpad1"
    std::string_view key;  // what it gives in the layout: "a", "A", "Enter", "End"
    bool control = false;
    bool alt = false;
    bool meta = false;
};

// The USB usage number of a physical key the key mapping knows, or 0.
int usb_key_for_code(std::string_view code);

// The codes a keydown gives: the control and extended keys as the window maps
// them, else the character typed (code page 437), else nothing.
std::vector<std::uint8_t> codes_for_dom_key(const DomKeyEvent& event);

} // namespace sm::platform::web
