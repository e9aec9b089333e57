// The program's run-time errors. A failing step throws one; the armed error trap
// catches it. This is the only use of exceptions for failures in the program.
#pragma once

#include "platform/error_code.h"

#include <cstdint>

namespace sm::numbers {

// The codes, shared with the file system's reports.
using platform::ErrorCode;

struct RuntimeError {
    std::int16_t code = 0;
    // The step it was raised in, for the general error report; 0 until a step stamps it.
    std::int16_t location = 0;

    RuntimeError(ErrorCode error_code, std::int16_t at_location = 0)
        : code(static_cast<std::int16_t>(error_code)), location(at_location) {}
    RuntimeError(std::int16_t error_code, std::int16_t at_location)
        : code(error_code), location(at_location) {}
};

} // namespace sm::numbers
