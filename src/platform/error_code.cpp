/*
 * Maps an error code to fixed lower-case words through one switch with a case for each enumerator.
 * The views refer to string literals, so they stay valid for the whole run and a caller can keep
 * them without copying.
 */
#include "platform/error_code.h"

namespace sm::platform {

std::string_view error_meaning(ErrorCode code) {
    switch (code) {
    case ErrorCode::None:
        return "no error";
    case ErrorCode::IllegalFunctionCall:
        return "illegal function call";
    case ErrorCode::Overflow:
        return "overflow";
    case ErrorCode::DivisionByZero:
        return "division by zero";
    case ErrorCode::TypeMismatch:
        return "type mismatch";
    case ErrorCode::FileNotFound:
        return "file not found";
    case ErrorCode::DeviceIoError:
        return "device I/O error";
    case ErrorCode::DiskFull:
        return "disk full";
    case ErrorCode::InputPastEndOfFile:
        return "input past end of file";
    case ErrorCode::BadFileName:
        return "bad file name";
    case ErrorCode::TooManyFiles:
        return "too many files";
    case ErrorCode::PermissionDenied:
        return "permission denied";
    case ErrorCode::DiskNotReady:
        return "disk not ready";
    case ErrorCode::PathFileAccessError:
        return "path/file access error";
    case ErrorCode::PathNotFound:
        return "path not found";
    }
    // Reached only by a number outside the enumeration cast to ErrorCode, such as 99. The switch
    // has no default, so compilers that warn about unhandled enumerators can point at a newly
    // added one.
    return "unknown error";
}

} // namespace sm::platform
