// The program's numeric error codes, the one table of them: the run-time errors
// of the screens and the codes the file system reports.
#pragma once

#include <cstdint>
#include <string_view>

namespace sm::platform {

enum class ErrorCode : std::int16_t {
    None = 0,
    IllegalFunctionCall = 5,
    Overflow = 6,
    DivisionByZero = 11,
    TypeMismatch = 13,
    FileNotFound = 53,
    DeviceIoError = 57,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    BadFileName = 64,
    TooManyFiles = 67,
    PermissionDenied = 70,
    DiskNotReady = 71,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

// What the code means, in a few lower-case words ("input past end of file"), for
// the messages of the data tool; the program itself shows only the numbers.
std::string_view error_meaning(ErrorCode code);

} // namespace sm::platform
