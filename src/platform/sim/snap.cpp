/*
 * Saves the virtual display as a picture and a text file, reporting failure as a message instead
 * of an exception of its own.
 */
#include "platform/sim/snap.h"

#include "platform/png/png_file.h"
#include "platform/sim/code_page_437.h"

#include <array>
#include <fstream>
#include <system_error>
#include <vector>

namespace sm::platform::sim {

namespace {

std::optional<std::string> write_picture(const VirtualDisplay& display,
                                         const std::filesystem::path& path) {
    // The palette is fetched once for all 128,000 pixels. They are pushed row by row from the top
    // left, and the mask keeps each index within the 16 entries.
    const std::array<std::uint32_t, 16> shown = display.shown_palette();
    std::vector<std::uint32_t> rgb;
    rgb.reserve(std::size_t(VirtualDisplay::width_px) * VirtualDisplay::height_px);
    for (int y = 0; y < VirtualDisplay::height_px; ++y)
        for (int x = 0; x < VirtualDisplay::width_px; ++x)
            rgb.push_back(shown[display.pixel(x, y) & 15]);
    return png::write_png(path, VirtualDisplay::width_px, VirtualDisplay::height_px, rgb);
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
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error)
        return "cannot make the folder " + folder.string() + ": " + error.message();
    // The picture comes first; if it fails, the text file is not touched.
    if (auto failure = write_picture(display, folder / (name + ".png")))
        return failure;
    const std::filesystem::path text_path = folder / (name + ".txt");
    // Binary mode keeps each line end a single byte on every platform.
    std::ofstream text(text_path, std::ios::binary | std::ios::trunc);
    text << text_grid_text(display);
    // Closing flushes the buffer, so the test below also catches a failure of the last write, as
    // well as a failed open.
    text.close();
    if (!text)
        return "cannot write " + text_path.string();
    return std::nullopt;
}

} // namespace sm::platform::sim
