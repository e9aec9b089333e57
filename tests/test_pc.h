// A PC for unit tests: the virtual display, a host of the test's choosing, a
// mouse driver, and the services and program state over them, with ways to read
// the text grid back.
#pragma once

#include "platform/pointer_driver.h"
#include "platform/virtual_display.h"
#include "program.h"
#include "services/keyboard.h"
#include "services/screen.h"

#include <string>

namespace sm::tests {

enum class Pointer { Present, Absent };

// The characters of the text grid from (row, column) on, at most to column 80.
inline std::string text_on(const platform::VirtualDisplay& display, int row, int column,
                           int length) {
    std::string text;
    for (int c = column; c < column + length && c <= platform::VirtualDisplay::columns; ++c)
        text += static_cast<char>(display.character_at(row, c));
    return text;
}

// The colour of the lit pixels of a text cell, 0 when none is lit.
inline int text_colour_on(const platform::VirtualDisplay& display, int row, int column) {
    for (int y = 8 * (row - 1); y < 8 * row; ++y)
        for (int x = 8 * (column - 1); x < 8 * column; ++x)
            if (const int colour = display.pixel(x, y); colour != 0)
                return colour;
    return 0;
}

template <typename HostType> struct TestPc {
    explicit TestPc(Pointer pointer = Pointer::Present)
        : driver(true, -1, 2), screen(display), keyboard(host), program(screen, keyboard, driver) {
        program.pointer_present = pointer == Pointer::Present ? -1 : 0;
    }

    // The graphics mode as the display selection and the main menu leave it:
    // in 16 colours the colour flag -1 and foreground 7 on blue.
    void enter(platform::DisplayMode mode) {
        screen.switch_mode(mode);
        program.colour_flag = mode == platform::DisplayMode::Color16 ? -1 : 0;
        if (mode == platform::DisplayMode::Color16)
            screen.set_colours(7, 1);
    }

    std::string text_at(int row, int column, int length) const {
        return text_on(display, row, column, length);
    }
    std::string row_text(int row) const {
        return text_at(row, 1, platform::VirtualDisplay::columns);
    }

    platform::VirtualDisplay display;
    HostType host;
    platform::MouseDriver driver;
    services::Screen screen;
    services::Keyboard keyboard;
    Program program;
};

} // namespace sm::tests
