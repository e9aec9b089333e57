#pragma once

namespace sm::platform {

enum class DisplayMode {
    Text,     // 80x25 characters, light grey on black
    Colour16, // 640x200 pixels in the 16 colours of the PC palette
    TwoColour // 640x200 pixels, 0 dark and 1 lit
};

} // namespace sm::platform
