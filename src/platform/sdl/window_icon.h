// The window's icon: a PNG rendered at build time from data/stridemetrica.svg.
#pragma once

#include <cstdint>
#include <span>

namespace sm::platform::sdl {

std::span<const std::uint8_t> window_icon_png();

} // namespace sm::platform::sdl
