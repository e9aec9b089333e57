// The display service every screen calls: modes, colours, the cursor, printing
// with its position rules, lines, boxes, and image capture and XOR-put.
#pragma once

#include "platform/display_mode.h"
#include "platform/virtual_display.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sm::services {

using platform::DisplayMode;

// How a print ends: just after the item, at the next print zone, or at the next row.
enum class PrintEnd { Stay, NextZone, LineEnd };

// Words in the program's two image buffers: a 501x8 and a 20x11 rectangle.
inline constexpr std::size_t bar_image_words = 1050;
inline constexpr std::size_t box_image_words = 70;

class Screen {
  public:
    explicit Screen(platform::VirtualDisplay& display) : m_display(display) {}

    // Raises Illegal function call when the display cannot provide the mode.
    void switch_mode(DisplayMode mode);
    DisplayMode mode() const { return m_display.mode(); }
    void clear();
    // 16-colour mode only; anywhere else it raises Illegal function call.
    void set_colours(int foreground, int background);
    // Rows 1-25, columns 1-80; anything else raises Illegal function call.
    void locate(int row, int column);
    int cursor_row() const { return m_display.cursor_row(); }
    int cursor_column() const { return m_display.cursor_column(); }

    // Prints one item: the fit check, the characters with the wrap at column 80, then the end.
    void print(std::string_view text, PrintEnd end);
    // Prints characters with the wrap but without the fit check (a prompt, an echo).
    void put_characters(std::string_view text);
    void line_end();
    void next_zone();

    // Drawing, in pixels; fractional coordinates round to nearest with ties to
    // even, anything off the screen is clipped. No colour means the foreground.
    void line(double x1, double y1, double x2, double y2, std::optional<int> colour = {});
    void box(double x1, double y1, double x2, double y2, std::optional<int> colour = {});
    void filled_box(double x1, double y1, double x2, double y2, std::optional<int> colour = {});
    // Copies the rectangle, corners included, into the buffer. The rectangle must
    // lie on the screen and fit the buffer, else Illegal function call.
    void capture(double x1, double y1, double x2, double y2, std::span<std::int16_t> image);
    // Exclusive-or of the captured image onto the screen, its top-left corner at (x, y).
    void xor_put(double x, double y, std::span<const std::int16_t> image);

    const platform::VirtualDisplay& display() const { return m_display; }

  private:
    void put_character(std::uint8_t code);
    int drawing_colour(std::optional<int> colour) const;

    platform::VirtualDisplay& m_display;
};

} // namespace sm::services
