// The PC's display as the program sees it: 640x200 colour numbers, the 80x25
// character grid over them, the cursor and the colours. It holds state and draws
// single cells and pixels; the printing and drawing rules live in services/.
#pragma once

#include "platform/display_mode.h"

#include <array>
#include <cstdint>

namespace sm::platform {

struct DisplayOffer {
    bool colour16 = true;
    bool two_colour = true;
};

class VirtualDisplay {
  public:
    static constexpr int width_px = 640;
    static constexpr int height_px = 200;
    static constexpr int rows = 25;
    static constexpr int columns = 80;
    static constexpr int text_window_rows = 24;

    explicit VirtualDisplay(DisplayOffer offer = {});

    bool offers(DisplayMode mode) const;
    DisplayMode mode() const { return m_mode; }
    // Enters the mode (the caller has checked that it is offered): clears the
    // screen, puts the cursor home and sets the mode's default colours.
    void set_mode(DisplayMode mode);
    // Every pixel to colour 0, every cell to a blank, cursor home.
    void clear();

    std::uint8_t pixel(int x_px, int y_px) const { return m_pixels[y_px][x_px]; }
    // Clipped: a pixel off the screen is ignored. In the two-colour mode every
    // colour other than 0 is stored as 1.
    void set_pixel(int x_px, int y_px, int colour);
    void xor_pixel(int x_px, int y_px, int colour);

    // Replaces the whole 8x8 cell by the glyph in the foreground colour on colour 0.
    void put_character(int row, int column, std::uint8_t code);
    std::uint8_t character_at(int row, int column) const { return m_cells[row - 1][column - 1]; }
    // Moves rows 1-24 (pixels and cells) up by one row and clears row 24.
    void scroll_text_window();

    int foreground() const { return m_foreground; }
    int background() const { return m_background; }
    void set_foreground(int colour) {
        m_foreground = colour;
        ++m_generation;
    }
    void set_background(int colour) {
        m_background = colour;
        ++m_generation;
    }

    // The cursor. Column 81 means "after column 80": the next character wraps.
    int cursor_row() const { return m_cursor_row; }
    int cursor_column() const { return m_cursor_column; }
    void set_cursor(int row, int column);

    // 0xRRGGBB of a colour number as it is shown now (colour 0 in the background
    // colour in the 16-colour mode).
    std::uint32_t shown_rgb(std::uint8_t colour) const;
    // The same for every colour number 0-15, for turning the whole picture into RGB.
    std::array<std::uint32_t, 16> shown_palette() const;
    // Changes whenever anything visible changes, so a backend presents only then.
    std::uint64_t generation() const { return m_generation; }

  private:
    DisplayOffer m_offer;
    DisplayMode m_mode = DisplayMode::Text;
    std::array<std::array<std::uint8_t, width_px>, height_px> m_pixels{};
    std::array<std::array<std::uint8_t, columns>, rows> m_cells{};
    int m_foreground = 7;
    int m_background = 0;
    int m_cursor_row = 1;
    int m_cursor_column = 1;
    std::uint64_t m_generation = 1;
};

} // namespace sm::platform
