// Pictures of the virtual display: the pixels as a PNG and the text grid as UTF-8 text.
#pragma once

#include "platform/virtual_display.h"

#include <filesystem>
#include <optional>
#include <string>

namespace sm::platform::sim {

// The 25 rows of the text grid, each exactly 80 characters and a line end.
std::string text_grid_text(const VirtualDisplay& display);

// Writes NAME.png (640x200, colours as shown) and NAME.txt (the text grid) into
// the folder, creating it when missing. Returns what went wrong, if anything.
std::optional<std::string> write_snap(const VirtualDisplay& display,
                                      const std::filesystem::path& folder, const std::string& name);

} // namespace sm::platform::sim
