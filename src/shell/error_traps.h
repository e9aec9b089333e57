// The program's error traps: the general error handler that ends the program
// with a report, the end of the program, and the way file steps are retried.
#pragma once

#include "program.h"
#include "services/runtime_error.h"

#include <cstdint>

namespace sm::shell {

// Text mode, colour off, exit status 0.
[[noreturn]] void end_of_program(Program& program);

// The error code and the location in their print zones at row 5, then
// "ERROR IN OPERATION, READ MANUAL", on a cleared screen.
void print_error_report(services::Screen& screen, const services::RuntimeError& error);

// The report at row 5 (code and location, then "ERROR IN OPERATION, READ MANUAL"),
// the wait for a key or a click, and the end of the program.
[[noreturn]] void general_error_handler(Program& program, const services::RuntimeError& error);

// Thrown by a step that leaves the screen it runs in for the main menu at once.
struct BackToMainMenu {};

// Runs a screen under the general error handler; an error raised in it that no
// step has stamped is reported at the given location.
template <typename Screen>
void run_under_general_handler(Program& program, std::int16_t location, Screen&& screen) {
    try {
        screen(program);
    } catch (const BackToMainMenu&) {
    } catch (services::RuntimeError& error) {
        if (error.location == 0)
            error.location = location;
        general_error_handler(program, error);
    }
}

// What a file-error handler decides for a failed step.
enum class TrapDecision {
    Retry,  // run the failed step again
    GoOn,   // abandon it and go on where the handler says
    HandOn, // give the error to the general error handler
};

// Runs one retryable step of the file work. An error it raises is stamped with
// the step's location and given to the handler, whose decision is carried out:
// returns true when the step succeeded, false when the handler abandoned it, and
// rethrows for the general error handler.
template <typename Step, typename Handler>
bool run_retryable_step(std::int16_t location, Step&& step, Handler&& file_error_handler) {
    while (true) {
        try {
            step();
            return true;
        } catch (services::RuntimeError& error) {
            error.location = location;
            switch (file_error_handler(error)) {
            case TrapDecision::Retry:
                continue;
            case TrapDecision::GoOn:
                return false;
            case TrapDecision::HandOn:
                throw;
            }
        }
    }
}

} // namespace sm::shell
