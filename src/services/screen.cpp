/*
 * Checks modes, colours and cursor places before passing them to the display, and lays out text by
 * column. print decides whether an item starts on a new row, put_characters writes it, and
 * line_end or next_zone finishes it. The cursor is kept in the display, so each step starts where
 * the one before it stopped. Column 81 stands for a full row whose wrap is still to come.
 */
#include "services/screen.h"

#include "numbers/runtime_error.h"

namespace sm::services {

namespace {

constexpr int zone_width = 14;

} // namespace

void Screen::switch_mode(DisplayMode mode) {
    if (!m_display.offers(mode))
        throw numbers::RuntimeError(numbers::ErrorCode::IllegalFunctionCall);
    m_display.set_mode(mode);
}

void Screen::clear() {
    m_display.clear();
}

void Screen::set_colours(int foreground, int background) {
    // Both colours are checked before either is set, so a refused call changes neither.
    if (m_display.mode() != DisplayMode::Colour16 || foreground < 0 || foreground > 15 ||
        background < 0 || background > 15)
        throw numbers::RuntimeError(numbers::ErrorCode::IllegalFunctionCall);
    m_display.set_foreground(foreground);
    m_display.set_background(background);
}

void Screen::locate(int row, int column) {
    if (row < 1 || row > platform::VirtualDisplay::rows || column < 1 ||
        column > platform::VirtualDisplay::columns)
        throw numbers::RuntimeError(numbers::ErrorCode::IllegalFunctionCall);
    m_display.set_cursor(row, column);
}

void Screen::print(std::string_view text, PrintEnd end) {
    const int room = platform::VirtualDisplay::columns - cursor_column() + 1;
    // At column 75 there is room for 6 characters, so an item of 7 moves to the next row. At
    // column 1 a new row would give no more room, so a long item starts there and wraps.
    if (static_cast<int>(text.size()) > room && cursor_column() != 1)
        line_end();
    put_characters(text);
    switch (end) {
    case PrintEnd::Stay:
        break;
    case PrintEnd::NextZone:
        next_zone();
        break;
    case PrintEnd::LineEnd:
        line_end();
        break;
    }
}

void Screen::put_characters(std::string_view text) {
    for (char c : text)
        put_character(static_cast<std::uint8_t>(c));
}

void Screen::put_character(std::uint8_t code) {
    // The wrap waits for the next character. A text that ends at column 80 therefore leaves no
    // blank row when a line end follows.
    if (cursor_column() > platform::VirtualDisplay::columns)
        line_end();
    m_display.put_character(cursor_row(), cursor_column(), code);
    m_display.set_cursor(cursor_row(), cursor_column() + 1);
}

void Screen::line_end() {
    // Only the text window (rows 1-24) scrolls; row 25 is reached by locate alone
    // and a line end there stays on it.
    int row = cursor_row();
    if (row < platform::VirtualDisplay::text_window_rows)
        ++row;
    else if (row == platform::VirtualDisplay::text_window_rows)
        m_display.scroll_text_window();
    m_display.set_cursor(row, 1);
}

void Screen::next_zone() {
    const int column = cursor_column();
    // Columns 1 to 14 give 15, and column 15 gives 29.
    const int zone_start = ((column - 1) / zone_width + 1) * zone_width + 1;
    const int room_from_zone = platform::VirtualDisplay::columns - zone_start + 1;
    // A zone needs its full width: from column 57 the next start is 71, which leaves only 10
    // columns, so the row ends instead.
    if (room_from_zone >= zone_width) {
        while (cursor_column() < zone_start)
            put_character(' ');
    } else if (column != 1) {
        line_end();
    }
}

} // namespace sm::services
