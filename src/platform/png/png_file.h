// PNG files of 0xRRGGBB pixels through libpng, shared by the simulator's snaps,
// the window's screenshots and its built-in icon.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sm::platform::png {

struct Image {
    int width = 0;
    int height = 0;
    // Row by row; 0xRRGGBB, or 0xAARRGGBB when read with alpha.
    std::vector<std::uint32_t> pixels;
};

enum class Alpha { Dropped, Kept };

// Writes the pixels (0xRRGGBB, row by row) as an RGB PNG; returns what went wrong, if anything.
std::optional<std::string> write_png(const std::filesystem::path& path, int width, int height,
                                     std::span<const std::uint32_t> pixels);

std::optional<Image> read_png(const std::filesystem::path& path, Alpha alpha = Alpha::Dropped);
std::optional<Image> read_png(std::span<const std::uint8_t> bytes, Alpha alpha = Alpha::Dropped);

} // namespace sm::platform::png
