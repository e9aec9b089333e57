// How the file work of the year load and the run entry runs its steps: each
// under the file-error handler, which may have it run again.
#pragma once

#include "numbers/runtime_error.h"

#include <cstdint>

namespace sm::log {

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
        } catch (numbers::RuntimeError& error) {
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

} // namespace sm::log
