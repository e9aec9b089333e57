# Turns a PNG file into the C++ function of window_icon.h.
# Called at build time with -DIN=<file.png> -DOUT=<generated .cpp>.
file(READ "${IN}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    "
       bytes "${bytes}")
file(WRITE "${OUT}" "// Generated at build time from the icon's artwork; do not edit.
#include \"platform/sdl/window_icon.h\"

#include <array>

namespace sm::platform::sdl {

namespace {
constexpr std::uint8_t icon[] = {
    ${bytes}};
} // namespace

std::span<const std::uint8_t> window_icon_png() { return icon; }

} // namespace sm::platform::sdl
")
