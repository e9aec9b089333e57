/*
 * Keeps the display's pixels and character cells side by side and raises a generation number when
 * their content or the mode changes. Characters are written to both grids, single pixels to the
 * pixel grid alone, so drawing over a letter leaves its cell unchanged. Pixels hold colour
 * numbers; shown_rgb turns them into RGB by the current mode and background, so a new background
 * recolours the picture without redrawing.
 */
#include "platform/virtual_display.h"

#include "platform/glyphs.h"

#include <algorithm>

namespace sm::platform {

namespace {

constexpr std::array<std::uint32_t, 16> pc_palette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

} // namespace

VirtualDisplay::VirtualDisplay(DisplayOffer offer) : m_offer(offer) {
    clear();
}

bool VirtualDisplay::offers(DisplayMode mode) const {
    switch (mode) {
    case DisplayMode::Text:
        return true;
    case DisplayMode::Colour16:
        return m_offer.colour16;
    case DisplayMode::TwoColour:
        return m_offer.two_colour;
    }
    return false;
}

void VirtualDisplay::set_mode(DisplayMode mode) {
    m_mode = mode;
    m_foreground = mode == DisplayMode::Colour16 ? 15 : mode == DisplayMode::TwoColour ? 1 : 7;
    m_background = 0;
    clear();
}

void VirtualDisplay::clear() {
    for (auto& row : m_pixels)
        row.fill(0);
    for (auto& row : m_cells)
        row.fill(' ');
    m_cursor_row = 1;
    m_cursor_column = 1;
    ++m_generation;
}

void VirtualDisplay::set_pixel(int x_px, int y_px, int colour) {
    if (x_px < 0 || x_px >= width_px || y_px < 0 || y_px >= height_px)
        return;
    // Outside the two-colour mode the low four bits are kept, so colour 17 is stored as 1.
    auto value =
        static_cast<std::uint8_t>(m_mode == DisplayMode::TwoColour ? (colour != 0) : (colour & 15));
    m_pixels[y_px][x_px] = value;
    ++m_generation;
}

void VirtualDisplay::xor_pixel(int x_px, int y_px, int colour) {
    // Tested here as well as in set_pixel, because the old pixel is read first. In the 16-colour
    // mode a second call with the same colour restores it: 5 xor 3 is 6, and 6 xor 3 is 5.
    if (x_px < 0 || x_px >= width_px || y_px < 0 || y_px >= height_px)
        return;
    set_pixel(x_px, y_px, m_pixels[y_px][x_px] ^ colour);
}

// Not clipped: row must be 1-25 and column 1-80. Row 25, column 80 starts at pixel 632, 192 and
// just fits.
void VirtualDisplay::put_character(int row, int column, std::uint8_t code) {
    const auto& glyph = cp437_glyphs[code];
    const int left = (column - 1) * 8;
    const int top = (row - 1) * 8;
    const auto lit = static_cast<std::uint8_t>(m_mode == DisplayMode::TwoColour ? 1 : m_foreground);
    // The highest bit of a glyph byte is the leftmost pixel.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            m_pixels[top + y][left + x] = (glyph[y] & (0x80 >> x)) ? lit : 0;
    m_cells[row - 1][column - 1] = code;
    ++m_generation;
}

void VirtualDisplay::scroll_text_window() {
    constexpr int window_bottom_px = text_window_rows * 8;
    // Copying forward suits the overlap, as the target lies before the source. Row 25 stays in
    // place.
    std::copy(m_pixels.begin() + 8, m_pixels.begin() + window_bottom_px, m_pixels.begin());
    for (int y = window_bottom_px - 8; y < window_bottom_px; ++y)
        m_pixels[y].fill(0);
    std::copy(m_cells.begin() + 1, m_cells.begin() + text_window_rows, m_cells.begin());
    m_cells[text_window_rows - 1].fill(' ');
    ++m_generation;
}

void VirtualDisplay::set_cursor(int row, int column) {
    m_cursor_row = row;
    m_cursor_column = column;
}

std::uint32_t VirtualDisplay::shown_rgb(std::uint8_t colour) const {
    switch (m_mode) {
    case DisplayMode::TwoColour:
        return colour ? 0xFFFFFF : 0x000000;
    case DisplayMode::Text:
        return colour ? pc_palette[7] : 0x000000;
    case DisplayMode::Colour16:
        break;
    }
    // Only colour 0 takes the background; a pixel of the background's own number shows the same
    // RGB.
    return pc_palette[colour == 0 ? m_background & 15 : colour & 15];
}

std::array<std::uint32_t, 16> VirtualDisplay::shown_palette() const {
    std::array<std::uint32_t, 16> shown{};
    for (std::size_t colour = 0; colour < shown.size(); ++colour)
        shown[colour] = shown_rgb(static_cast<std::uint8_t>(colour));
    return shown;
}

} // namespace sm::platform
