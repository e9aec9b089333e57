/*
 * Converts between PNG data and rows of 32-bit pixel words using libpng's simplified API. Both
 * readers begin on a blank image, from a file or from memory, and share finish_read for decoding
 * and packing. Failure is a value: reading gives an empty result, while writing gives a message
 * and is empty on success.
 */
#include "platform/png/png_file.h"

#include <png.h>

#include <cstring>

namespace sm::platform::png {

namespace {

// libpng expects the structure zeroed, with the version set, before its first call on it.
png_image blank_image() {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}

// Finishes a read begun on the image: the pixels as 32-bit words.
std::optional<Image> finish_read(png_image& image, Alpha alpha) {
    // The format must be chosen before the buffer is sized, because PNG_IMAGE_SIZE depends on it.
    image.format = alpha == Alpha::Kept ? PNG_FORMAT_ARGB : PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    Image result{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    const std::size_t channels = alpha == Alpha::Kept ? 4 : 3;
    result.pixels.resize(static_cast<std::size_t>(result.width) * result.height);
    for (std::size_t i = 0; i < result.pixels.size(); ++i) {
        // Bytes shift in from the top: FF, 80, 00 become 0x00FF8000. With alpha kept, the alpha
        // byte comes first and ends up in the highest eight bits.
        std::uint32_t word = 0;
        for (std::size_t c = 0; c < channels; ++c)
            word = (word << 8) | bytes[i * channels + c];
        result.pixels[i] = word;
    }
    return result;
}

} // namespace

// The span must hold at least width x height pixels, row by row from the top, because libpng reads
// that many from the buffer. The highest byte of each word is ignored.
std::optional<std::string> write_png(const std::filesystem::path& path, int width, int height,
                                     std::span<const std::uint32_t> pixels) {
    std::vector<png_byte> rgb(pixels.size() * 3);
    std::size_t at = 0;
    for (const std::uint32_t colour : pixels) {
        rgb[at++] = static_cast<png_byte>(colour >> 16);
        rgb[at++] = static_cast<png_byte>(colour >> 8);
        rgb[at++] = static_cast<png_byte>(colour);
    }
    png_image image = blank_image();
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The row stride is width * 3, so rows are packed without padding, just as the loop filled
    // them.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr)) {
        const std::string message = image.message;
        png_image_free(&image);
        return "cannot write " + path.string() + ": " + message;
    }
    return std::nullopt;
}

std::optional<Image> read_png(const std::filesystem::path& path, Alpha alpha) {
    png_image image = blank_image();
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return std::nullopt;
    return finish_read(image, alpha);
}

std::optional<Image> read_png(std::span<const std::uint8_t> bytes, Alpha alpha) {
    png_image image = blank_image();
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    return finish_read(image, alpha);
}

} // namespace sm::platform::png
