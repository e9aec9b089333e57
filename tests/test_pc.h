// A PC for unit tests: the virtual display, the test host, a mouse driver, and
// the services and program state put together over them as the programs do, with
// ways to read the text grid back.
#pragma once

#include "app/composition.h"
#include "platform/pointer_driver.h"
#include "platform/virtual_display.h"
#include "test_host.h"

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

// The driver is a MouseDriver, or a test's own kind of one.
template <typename Driver = platform::MouseDriver> struct BasicTestPc {
    explicit BasicTestPc(Pointer pointer = Pointer::Present,
                         platform::DriverState driver_state = platform::DriverState::Installed,
                         std::int16_t driver_status = -1)
        : driver(driver_state, driver_status, 2), parts({display, host, driver}),
          screen(parts.screen()), keyboard(parts.keyboard()), program(parts.program()) {
        program.pointer_present = pointer == Pointer::Present ? -1 : 0;
    }

    // The graphics mode as the display selection and the main menu leave it:
    // in 16 colours the colour flag -1 and foreground 7 on blue.
    void enter(platform::DisplayMode mode) {
        screen.switch_mode(mode);
        program.colour_flag = mode == platform::DisplayMode::Colour16 ? -1 : 0;
        if (mode == platform::DisplayMode::Colour16)
            screen.set_colours(7, 1);
    }

    std::string text_at(int row, int column, int length) const {
        return text_on(display, row, column, length);
    }
    std::string row_text(int row) const {
        return text_at(row, 1, platform::VirtualDisplay::columns);
    }

    platform::VirtualDisplay display;
    TestHost host;
    Driver driver;
    app::ProgramParts parts;
    services::Screen& screen;
    services::Keyboard& keyboard;
    Program& program;
};

using TestPc = BasicTestPc<>;

} // namespace sm::tests
