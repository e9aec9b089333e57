// The program's error traps: the general error handler that ends the program
// with a report, and the end of the program.
#pragma once

#include "numbers/runtime_error.h"
#include "services/back_to_main_menu.h"
#include "services/program.h"

#include <cstdint>

namespace sm::app {

// Text mode, colour off, exit status 0.
[[noreturn]] void end_of_program(Program& program);

// The error code and the location in their print zones at row 5, then
// "ERROR IN OPERATION, READ MANUAL", on a cleared screen.
void print_error_report(services::Screen& screen, const numbers::RuntimeError& error);

// The report at row 5 (code and location, then "ERROR IN OPERATION, READ MANUAL"),
// the wait for a key or a click, and the end of the program.
[[noreturn]] void general_error_handler(Program& program, const numbers::RuntimeError& error);

// Runs a screen under the general error handler; an error raised in it that no
// step has stamped is reported at the given location.
template <typename Screen>
void run_under_general_handler(Program& program, std::int16_t location, Screen&& screen) {
    try {
        screen(program);
    } catch (const services::BackToMainMenu&) {
    } catch (numbers::RuntimeError& error) {
        if (error.location == 0)
            error.location = location;
        general_error_handler(program, error);
    }
}

} // namespace sm::app
