#include "platform/sim/snap.h"

#include "platform/sim/code_page_437.h"

#include <png.h>

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace sm::platform::sim {

namespace {

std::optional<std::string> write_png(const VirtualDisplay& display,
                                     const std::filesystem::path& path) {
    constexpr int width = VirtualDisplay::width_px;
    constexpr int height = VirtualDisplay::height_px;
    const std::array<std::uint32_t, 16> shown = display.shown_palette();

    std::vector<png_byte> rgb(std::size_t(width) * height * 3);
    std::size_t at = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = shown[display.pixel(x, y) & 15];
            rgb[at++] = static_cast<png_byte>(colour >> 16);
            rgb[at++] = static_cast<png_byte>(colour >> 8);
            rgb[at++] = static_cast<png_byte>(colour);
        }
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr)) {
        const std::string message = image.message;
        png_image_free(&image);
        return "cannot write " + path.string() + ": " + message;
    }
    return std::nullopt;
}

} // namespace

std::string text_grid_text(const VirtualDisplay& display) {
    std::string text;
    for (int row = 1; row <= VirtualDisplay::rows; ++row) {
        for (int column = 1; column <= VirtualDisplay::columns; ++column)
            append_utf8(text, unicode_of_code(display.character_at(row, column)));
        text += '\n';
    }
    return text;
}

std::optional<std::string> write_snap(const VirtualDisplay& display,
                                      const std::filesystem::path& folder,
                                      const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return "cannot make the folder " + folder.string() + ": " + error.message();
    if (auto failure = write_png(display, folder / (name + ".png")))
        return failure;
    const std::filesystem::path text_path = folder / (name + ".txt");
    std::ofstream text(text_path, std::ios::binary | std::ios::trunc);
    text << text_grid_text(display);
    text.close();
    if (!text)
        return "cannot write " + text_path.string();
    return std::nullopt;
}

} // namespace sm::platform::sim
