/*
 * Checks one year file in two stages and gathers what it finds as faults with line numbers. First
 * the runs are read one by one with the year file reader, each passing through the field checks,
 * until the data ends or something stops the load. Then the raw bytes are examined for a last line
 * left open and for data behind the end marker. Faults are sorted by line at the end, since the
 * second stage finds them out of order.
 */
#include "data_tool/year_checks.h"

#include "data_tool/calendar.h"
#include "data_tool/report_options.h"
#include "data_tool/run_values.h"
#include "numbers/number_text.h"
#include "numbers/runtime_error.h"
#include "year_data/year_file_reader.h"
#include "year_data/year_table.h"

#include <algorithm>
#include <cmath>

namespace sm::data_tool {

namespace {

constexpr char end_marker = 0x1A;

int line_at(std::string_view bytes, std::size_t position) {
    return 1 + static_cast<int>(std::count(
                   bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
}

// The checks of one run's fields; the run is the count-th of the file.
void check_run(const year_data::YearRun& run, int year, int line, int count, YearCheck& check) {
    const auto add = [&](FaultKind kind, std::string message) {
        check.faults.push_back(Fault{kind, line, std::move(message), std::nullopt});
    };
    if (!run_date(year, run.month, run.day))
        add(FaultKind::NoSuchDate, "no such date in " + std::to_string(year) + ": month " +
                                       stored_number_text(run.month) + ", day " +
                                       std::to_string(run.day));
    // Written as a negation so that a NaN, for which every comparison is false, is reported too.
    if (!(run.miles > 0))
        add(FaultKind::DistanceNotPositive,
            "distance of " + stored_number_text(run.miles) + " miles");
    if (run.run_type != "T" && run.run_type != "R")
        add(FaultKind::UnknownRunType,
            "run type '" + run.run_type + "' is neither T (training) nor R (race)");
    // The load derives each loaded run's pace; one too large for single
    // precision stops it with Overflow.
    if (count <= year_data::slots && run.miles != 0) {
        const double minutes = static_cast<double>(run.seconds) / 60 + run.minutes;
        // Narrowing to float makes the overflow show as infinity: 45.5 minutes over 1e-37 miles is
        // 4.55e38, beyond the float limit of about 3.4e38.
        if (!std::isfinite(static_cast<float>(minutes / run.miles))) {
            // Clearing this also ends the reading loop in check_year_file.
            check.loads = false;
            check.faults.push_back(
                Fault{FaultKind::LoadRefused, line,
                      "the load stops here: its pace is too large, " + error_code_text(6), 6});
        }
    }
}

} // namespace

std::string_view fault_key(FaultKind kind) {
    // Without a default label a compiler can warn when a new kind has no key here.
    switch (kind) {
    case FaultKind::LoadRefused:
        return "load_refused";
    case FaultKind::TooManyRuns:
        return "too_many_runs";
    case FaultKind::LineNotWhole:
        return "line_not_whole";
    case FaultKind::DataAfterEndMarker:
        return "data_after_end_marker";
    case FaultKind::NoSuchDate:
        return "no_such_date";
    case FaultKind::DistanceNotPositive:
        return "distance_not_positive";
    case FaultKind::UnknownRunType:
        return "unknown_run_type";
    }
    return "";
}

YearCheck check_year_file(std::string_view bytes, int year) {
    YearCheck check;
    year_data::MemoryBytes source(bytes);
    year_data::YearFileReader reader(source);
    int first_left_out = 0;
    while (!reader.end_of_data()) {
        // Taken before the read, which moves the reader on; both the field faults and a failed
        // read are reported at the run's first line.
        const int line = reader.line();
        try {
            const year_data::YearRun run = reader.read_run();
            ++check.runs;
            if (check.runs == year_data::slots + 1)
                first_left_out = line;
            check_run(run, year, line, check.runs, check);
            if (!check.loads)
                break;
        } catch (const numbers::RuntimeError& error) {
            // Past the 365 runs the program reads, a refusal does not stop its load.
            const bool loaded_part = check.runs < year_data::slots;
            check.loads = check.loads && !loaded_part;
            const std::string what =
                error.code == 62 ? "the data ends inside this run" : "a field is out of range";
            check.faults.push_back(
                Fault{FaultKind::LoadRefused, line,
                      (loaded_part ? "the load stops here: " : "the runs after 365 stop here: ") +
                          what + ", " + error_code_text(error.code),
                      error.code});
            break;
        }
    }
    if (check.runs > year_data::slots) {
        check.faults.push_back(
            Fault{FaultKind::TooManyRuns, first_left_out,
                  std::to_string(check.runs) + " runs: the program loads the first " +
                      std::to_string(year_data::slots) + ", this one and the " +
                      std::to_string(check.runs - year_data::slots - 1) + " after it are left out",
                  std::nullopt});
    }
    const std::size_t marker = bytes.find(end_marker);
    // Cutting at the marker first keeps a file that ends in CR LF and 1Ah from being reported as
    // not whole. Without a marker the whole text is kept.
    const std::string_view data = bytes.substr(0, marker);
    if (!data.empty() && !data.ends_with("\r\n"))
        check.faults.push_back(Fault{FaultKind::LineNotWhole, line_at(data, data.size()),
                                     "the last line does not end with CR LF: the next run "
                                     "added would join it",
                                     std::nullopt});
    if (marker != std::string_view::npos) {
        const std::string_view after = bytes.substr(marker);
        const auto data_after =
            std::count_if(after.begin(), after.end(), [](char c) { return c != end_marker; });
        // Further 1Ah bytes are mere padding and are not counted: a marker followed by three more
        // and five other bytes gives 5.
        if (data_after > 0)
            check.faults.push_back(Fault{FaultKind::DataAfterEndMarker, line_at(bytes, marker),
                                         "a 1Ah byte ends the data here; the " +
                                             std::to_string(data_after) +
                                             " bytes after it are never read",
                                         std::nullopt});
    }
    // The stable sort keeps faults of the same line in the order they were found.
    std::stable_sort(check.faults.begin(), check.faults.end(),
                     [](const Fault& a, const Fault& b) { return a.line < b.line; });
    return check;
}

} // namespace sm::data_tool
