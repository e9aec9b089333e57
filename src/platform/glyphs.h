// The 8x8 glyphs of code page 437, one byte a pixel row, most significant bit leftmost.
#pragma once

#include <array>
#include <cstdint>

namespace sm::platform {

extern const std::array<std::array<std::uint8_t, 8>, 256> cp437_glyphs;

} // namespace sm::platform
