#pragma once

#include <cstdint>

namespace sm::services {
class Screen;
}

namespace sm::app {

// The outcome of the display selection when no graphics mode can be had.
struct NoGraphics {};

// Switches to the 16-colour mode, falling back to the two-colour mode (colour
// flag -1 or 0). Throws NoGraphics when neither mode is offered.
void select_display(services::Screen& screen, std::int16_t& colour_flag);

} // namespace sm::app
