// The program-wide state: everything that lives for the whole run, as plain
// members and fixed-size arrays, and the services every screen reaches it through.
#pragma once

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/pointer_driver.h"
#include "services/keyboard.h"
#include "services/screen.h"
#include "year_data/entry_values.h"
#include "year_data/year_table.h"

#include <array>
#include <cstdint>
#include <string>

namespace sm {

struct Program {
    Program(services::Screen& screen_service, services::Keyboard& keyboard_service,
            platform::PointerDriver& driver, platform::Clock& host_clock,
            platform::FileCalls& file_calls)
        : screen(screen_service), keyboard(keyboard_service), pointer_driver(driver),
          clock(host_clock), file_system(file_calls) {}

    services::Screen& screen;
    services::Keyboard& keyboard;
    platform::PointerDriver& pointer_driver;
    platform::Clock& clock;

    // -1 in the 16-colour mode, 0 in the two-colour mode.
    std::int16_t colour_flag = 0;
    // The pointer reset's status: exactly -1 means a pointer can be used.
    std::int16_t pointer_present = 0;
    // The program-wide pointer words: function, second, horizontal, vertical.
    platform::PointerRegisters pointer_words{};

    // The highlight bar shared by the main menu, the run entry and the coaching screen.
    std::int16_t bar_position = 0;
    std::int16_t previous_bar_position = 0;
    std::array<std::int16_t, services::bar_image_words> bar_image{};

    // The last key a polling loop read; empty when none was waiting.
    std::string key_text;

    year_data::YearTable year_table;
    // The run being entered by the run entry.
    year_data::EntryValues entry_values;
    // The year files: the current directory, and the one file open at a time.
    platform::FileSystem file_system;

    // The month (1-12) chosen for the month graph and the month table.
    std::int16_t selected_month = 0;
    // Shared by the month table and the race table.
    std::int16_t run_count = 0;
    float average_seconds = 0;

    bool pointer_usable() const { return pointer_present == -1; }
};

} // namespace sm
