// What the program would stumble on in one year file, read by its own rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sm::data_tool {

enum class FaultKind {
    LoadRefused,        // the load stops with a run-time error
    TooManyRuns,        // more than the 365 the program loads
    LineNotWhole,       // the data does not end with CR LF
    DataAfterEndMarker, // bytes after a 1Ah, never read
    NoSuchDate,
    DistanceNotPositive,
    UnknownRunType,
};

struct Fault {
    FaultKind kind;
    int line = 0;
    std::string message;
    // The error code the program would show, for a refused load.
    std::optional<int> error_code;
};

std::string_view fault_key(FaultKind kind);

struct YearCheck {
    int runs = 0;
    // The program would load the year (perhaps only its first 365 runs).
    bool loads = true;
    std::vector<Fault> faults;
};

// The year file's bytes checked as the year of the four-digit year.
YearCheck check_year_file(std::string_view bytes, int year);

} // namespace sm::data_tool
