// Lines, boxes and images on the 640x200 screen.
//
// An image buffer holds the rectangle's width and height in its first two words,
// then its pixels row by row, packed at the current mode's bits per pixel (4 in
// the 16-colour mode, 1 in the two-colour mode), each row starting on a byte.
#include "numbers/rounding.h"
#include "numbers/runtime_error.h"
#include "services/screen.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace sm::services {

namespace {

using platform::VirtualDisplay;

struct Point {
    int x;
    int y;
};

// Both coordinates are rounded before the clipping and range tests in this file, so those tests
// work on whole pixels.
Point to_pixel(double x, double y) {
    return {numbers::round_to_integer(x), numbers::round_to_integer(y)};
}

int bits_per_pixel(DisplayMode mode) {
    return mode == DisplayMode::TwoColour ? 1 : 4;
}

// Rounds up to whole bytes: 10 pixels at 4 bits are 40 bits and take 5 bytes; at 1 bit they take
// 2.
std::size_t row_bytes(int width, int bits) {
    return (static_cast<std::size_t>(width) * bits + 7) / 8;
}

// Two header words, then the pixel bytes rounded up to whole words: a 10 by 3 image at 4 bits has
// 15 bytes, so 8 words, and needs 10 in total.
std::size_t words_needed(int width, int height, int bits) {
    return 2 + (row_bytes(width, bits) * height + 1) / 2;
}

// Pixel data is addressed as bytes inside the 16-bit words after the header.
std::uint8_t image_byte(std::span<const std::int16_t> image, std::size_t index) {
    // Even byte indexes are the low half of a word and odd ones the high half: byte 5 is the high
    // half of image[4].
    const auto word = static_cast<std::uint16_t>(image[2 + index / 2]);
    return static_cast<std::uint8_t>(index % 2 == 0 ? word & 0xFF : word >> 8);
}

void set_image_byte(std::span<std::int16_t> image, std::size_t index, std::uint8_t value) {
    // The word is read first because one byte is written at a time and the other half must
    // survive.
    auto word = static_cast<std::uint16_t>(image[2 + index / 2]);
    word = index % 2 == 0 ? static_cast<std::uint16_t>((word & 0xFF00) | value)
                          : static_cast<std::uint16_t>((word & 0x00FF) | (value << 8));
    image[2 + index / 2] = static_cast<std::int16_t>(word);
}

bool on_screen(Point p) {
    return p.x >= 0 && p.x < VirtualDisplay::width_px && p.y >= 0 &&
           p.y < VirtualDisplay::height_px;
}

} // namespace

int Screen::drawing_colour(std::optional<int> colour) const {
    return colour.value_or(m_display.foreground());
}

// Steps from the first point to the second in whole pixels, with an error term that decides which
// axis moves. Points are not clipped here, so set_pixel is also called for those off the screen.
void Screen::line(double x1, double y1, double x2, double y2, std::optional<int> colour) {
    const int c = drawing_colour(colour);
    Point from = to_pixel(x1, y1);
    const Point to = to_pixel(x2, y2);
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int step_x = from.x < to.x ? 1 : -1;
    const int step_y = from.y < to.y ? 1 : -1;
    // dy is held negative, so the sum balances the two axes. From (0,0) to (4,2), dx is 4, dy is
    // -2 and the error starts at 2; the pixels drawn are (0,0), (1,1), (2,1), (3,2) and (4,2).
    int error = dx + dy;
    while (true) {
        m_display.set_pixel(from.x, from.y, c);
        // Tested after the pixel is set, so the end point is drawn and a line of zero length still
        // gives one pixel.
        if (from.x == to.x && from.y == to.y)
            break;
        // Taken once, before either step changes the error, so both tests judge the same value and
        // one round can move diagonally.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            from.x += step_x;
        }
        if (doubled <= dx) {
            error += dx;
            from.y += step_y;
        }
    }
}

void Screen::box(double x1, double y1, double x2, double y2, std::optional<int> colour) {
    const Point a = to_pixel(x1, y1);
    const Point b = to_pixel(x2, y2);
    // The four sides run round the box and share their corners. Each corner is set twice to the
    // same colour, which would not do with XOR drawing.
    line(a.x, a.y, b.x, a.y, colour);
    line(b.x, a.y, b.x, b.y, colour);
    line(b.x, b.y, a.x, b.y, colour);
    line(a.x, b.y, a.x, a.y, colour);
}

void Screen::filled_box(double x1, double y1, double x2, double y2, std::optional<int> colour) {
    const int c = drawing_colour(colour);
    const Point a = to_pixel(x1, y1);
    const Point b = to_pixel(x2, y2);
    // The corners may come in either order. Clamping here keeps the loops on the screen, and a box
    // wholly outside runs no loop: x from 700 to 720 gives left 700 and right 639.
    const int left = std::max(std::min(a.x, b.x), 0);
    const int right = std::min(std::max(a.x, b.x), VirtualDisplay::width_px - 1);
    const int top = std::max(std::min(a.y, b.y), 0);
    const int bottom = std::min(std::max(a.y, b.y), VirtualDisplay::height_px - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            m_display.set_pixel(x, y, c);
}

void Screen::capture(double x1, double y1, double x2, double y2, std::span<std::int16_t> image) {
    Point a = to_pixel(x1, y1);
    Point b = to_pixel(x2, y2);
    // A corner off the screen is refused, not clipped, because the stored width and height must
    // describe the whole rectangle.
    if (!on_screen(a) || !on_screen(b))
        throw numbers::RuntimeError(numbers::ErrorCode::IllegalFunctionCall);
    if (a.x > b.x)
        std::swap(a.x, b.x);
    if (a.y > b.y)
        std::swap(a.y, b.y);
    const int width = b.x - a.x + 1;
    const int height = b.y - a.y + 1;
    const int bits = bits_per_pixel(mode());
    // The last check before the first write, so a refused capture leaves the buffer as it was. A
    // buffer larger than needed is accepted and its extra words are not touched.
    if (mode() == DisplayMode::Text || image.size() < words_needed(width, height, bits))
        throw numbers::RuntimeError(numbers::ErrorCode::IllegalFunctionCall);
    image[0] = static_cast<std::int16_t>(width);
    image[1] = static_cast<std::int16_t>(height);
    const std::size_t stride = row_bytes(width, bits);
    const int per_byte = 8 / bits;
    for (int y = 0; y < height; ++y) {
        for (std::size_t byte = 0; byte < stride; ++byte) {
            std::uint8_t value = 0;
            for (int k = 0; k < per_byte; ++k) {
                const int x = static_cast<int>(byte) * per_byte + k;
                // Columns past the right edge fill the last byte with zeros: at 1 bit, a width of
                // 10 uses two bits of the second byte.
                const int pixel = x < width ? m_display.pixel(a.x + x, a.y + y) : 0;
                // The leftmost pixel takes the highest bits: at 4 bits the shifts are 4 and 0, at
                // 1 bit they run from 7 down to 0.
                value = static_cast<std::uint8_t>(value | pixel << (8 - bits * (k + 1)));
            }
            set_image_byte(image, y * stride + byte, value);
        }
    }
}

// Combines the image with the screen by XOR, so a second put at the same place undoes the first;
// move_bar depends on this. The pixels are unpacked at the current mode's depth, so the image must
// have been captured at that depth.
void Screen::xor_put(double x, double y, std::span<const std::int16_t> image) {
    const Point corner = to_pixel(x, y);
    if (image.size() < 2 || mode() == DisplayMode::Text)
        throw numbers::RuntimeError(numbers::ErrorCode::IllegalFunctionCall);
    const int width = image[0];
    const int height = image[1];
    const int bits = bits_per_pixel(mode());
    // Width and height are tested first, so that words_needed is not given a negative size. With
    // both at least 1, testing two opposite corners covers the whole rectangle, and nothing is
    // drawn unless it fits.
    if (width < 1 || height < 1 || image.size() < words_needed(width, height, bits) ||
        !on_screen(corner) || !on_screen({corner.x + width - 1, corner.y + height - 1}))
        throw numbers::RuntimeError(numbers::ErrorCode::IllegalFunctionCall);
    const std::size_t stride = row_bytes(width, bits);
    const int per_byte = 8 / bits;
    const int mask = (1 << bits) - 1;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const std::uint8_t byte = image_byte(image, row * stride + column / per_byte);
            // Reverses the packing of capture: at 4 bits, column 3 lies in byte 1 of its row with
            // shift 0, the low four bits.
            const int shift = 8 - bits * (column % per_byte + 1);
            m_display.xor_pixel(corner.x + column, corner.y + row, (byte >> shift) & mask);
        }
}

} // namespace sm::services
