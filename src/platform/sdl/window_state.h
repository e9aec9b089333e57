// The window's size and fullscreen state, kept between runs in a one-line text
// file: "WIDTH HEIGHT windowed" or "WIDTH HEIGHT fullscreen".
#pragma once

#include "platform/window/letterbox.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sm::platform::sdl {

enum class WindowShape { Windowed, Fullscreen };

struct WindowState {
    window::Size size; // of the window when not fullscreen
    WindowShape shape = WindowShape::Windowed;
    bool operator==(const WindowState&) const = default;
};

std::string format_window_state(const WindowState& state);
// Nothing for a text that is not a state, or a size below 160x120 or above 16384.
std::optional<WindowState> parse_window_state(std::string_view text);

std::optional<WindowState> read_window_state(const std::filesystem::path& file);
// Creates the file's folder when missing; a failure only loses the state.
void write_window_state(const std::filesystem::path& file, const WindowState& state);

} // namespace sm::platform::sdl
