// Screenshots of the window's picture: the 640x200 picture scaled as the window
// scales it, to 1280x960 (the 4:3 shape it is shown in), as a PNG named by the
// local date and time.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <span>
#include <string>
#include <variant>

namespace sm::platform::sdl {

inline constexpr int screenshot_width = 1280;
inline constexpr int screenshot_height = 960;

// stridemetrica-YYYY-MM-DD-HH-MM-SS.png, with -2, -3 ... before .png for a
// second shot within the same second.
std::string screenshot_name(const std::tm& time, int repeat = 1);

// Writes the picture (0xRRGGBB, 640x200) into the folder, made when missing; the
// file's path, or what went wrong.
std::variant<std::filesystem::path, std::string>
write_screenshot(const std::filesystem::path& folder, std::span<const std::uint32_t> picture,
                 const std::tm& time);

} // namespace sm::platform::sdl
