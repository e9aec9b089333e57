// The window program's command line: what it asks for, or why it cannot be used.
#pragma once

#include "platform/window/letterbox.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace sm::programs {

struct WindowOptions {
    bool help = false;
    bool version = false;
    bool fullscreen = false;
    // The display offers only the two-colour mode.
    bool mono = false;
    // The folder the year files are in; without it, the current folder.
    std::optional<std::string> folder;
    // The desktop's data folder, created with the sample year on first start.
    bool data_folder = false;
    platform::window::PictureFit fit = platform::window::PictureFit::Sharp;
};

std::variant<WindowOptions, std::string>
parse_window_options(std::span<const std::string_view> arguments);

// The text --help prints.
std::string_view window_usage();

} // namespace sm::programs
