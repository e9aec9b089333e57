/*
 * Turns one picture into a PNG file: it makes the folder, finds a free name, scales the picture
 * into its own buffer, writes that under a temporary name and renames it. Each step that fails
 * ends the work with a message in place of the path.
 */
#include "platform/sdl/screenshot.h"

#include "platform/png/png_file.h"
#include "platform/window/sharp_scaler.h"

#include <cstdio>
#include <system_error>
#include <vector>

namespace sm::platform::sdl {

std::string screenshot_name(const std::tm& time, int repeat) {
    char name[64];
    // tm counts years from 1900 and months from 0, so tm_year 125 and tm_mon 0 print as 2025-01.
    std::snprintf(name, sizeof name, "stridemetrica-%04d-%02d-%02d-%02d-%02d-%02d",
                  time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                  time.tm_sec);
    std::string text = name;
    if (repeat > 1)
        text += "-" + std::to_string(repeat);
    return text + ".png";
}

std::variant<std::filesystem::path, std::string>
write_screenshot(const std::filesystem::path& folder, std::span<const std::uint32_t> picture,
                 const std::tm& time) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return "cannot make the folder " + folder.string() + ": " + error.message();
    std::filesystem::path path;
    for (int repeat = 1;; ++repeat) {
        path = folder / screenshot_name(time, repeat);
        // A failed check also reads as a free name and ends the loop; the write or rename that
        // follows then returns the message.
        if (!std::filesystem::exists(path, error))
            break;
    }
    window::SharpScaler scaler;
    scaler.set_output({screenshot_width, screenshot_height});
    std::vector<std::uint32_t> pixels(std::size_t(screenshot_width) * screenshot_height);
    scaler.draw(picture, pixels.data(), screenshot_width);
    // Written aside and renamed, so no one sees the file half written.
    const std::filesystem::path partial = path.string() + ".part";
    if (auto failure = png::write_png(partial, screenshot_width, screenshot_height, pixels))
        return *failure;
    // The partial file lies in the same folder, so the rename stays within one file system.
    std::filesystem::rename(partial, path, error);
    if (error)
        return "cannot write " + path.string() + ": " + error.message();
    return path;
}

} // namespace sm::platform::sdl
