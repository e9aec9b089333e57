// The program's run-time errors. A failing step throws one; the armed error trap
// catches it. This is the only use of exceptions for failures in the program.
#pragma once

#include <cstdint>

namespace sm::numbers {

enum class ErrorCode : std::int16_t {
    IllegalFunctionCall = 5,
    Overflow = 6,
    DivisionByZero = 11,
    TypeMismatch = 13,
    FileNotFound = 53,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    BadFileName = 64,
    DiskNotReady = 71,
    PathNotFound = 76,
};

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
