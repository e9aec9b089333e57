// What an import writes: the new runs set against each other and against what
// the year files already hold, year by year, as the lines to append.
//
// The rules make an import idempotent and let an import that was stopped part
// way be run again to the same end: every decision about a run depends only on
// the runs before it in the final order, and each year's lines are written in
// that order, so a year file that holds the first lines of a plan gets exactly
// the rest of it the next time.
#pragma once

#include "data_tool/activity_to_run.h"
#include "data_tool/year_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace sm::data_tool {

// The program loads no more runs than this from one year file.
inline constexpr int runs_a_year = 365;

enum class DayMerging { Separate, Merged };

struct PlannedYear {
    int year = 0;
    std::string file_name;
    // The existing file cannot be loaded: nothing is appended to it.
    std::optional<int> error_code;
    int error_line = 0;
    int existing_runs = 0;
    // The lines to append, without their line ends, in order.
    std::vector<std::string> lines;
    int added = 0;         // runs in those lines (a merged line holds several)
    int already_there = 0; // runs found in the file, or in this import's own lines
    int left_out = 0;      // past the 365 runs, or the file cannot be loaded
};

struct ImportPlan {
    std::vector<PlannedYear> years; // in order of the year
    // Activities dropped as another file of the same run (a FIT and its GPX).
    int same_run_twice = 0;
};

// Two values within 2% of the larger.
bool within_two_percent(double a, double b);

// Runs of the export list keep their order and come first in their year;
// activities follow in order of their start. Activities starting within five
// minutes of each other with distance and time within 2% are one run. A run is
// already there when an existing line has its date and its distance and time
// within 2% (an export run: the same fields exactly); each line stands for one
// run only. With merging, a day's new activities go on one new line.
ImportPlan plan_import(std::vector<NewRun> runs, const YearFolder& folder, DayMerging merging);

// Whether the lines, appended to these bytes of a year file, read back as the
// runs they were written from (a last line without its line end would join them).
bool appended_lines_read_back(const std::string& existing_bytes,
                              const std::vector<std::string>& lines, const YearFile& file);

} // namespace sm::data_tool
