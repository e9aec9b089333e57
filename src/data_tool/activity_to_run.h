// One activity, or one run of this program's own exported list, turned into the
// run it becomes in a year file: its local date, miles, minutes and seconds, and
// run type; or the reason it is not one.
#pragma once

#include "data_tool/import_options.h"
#include "importers/activity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace sm::data_tool {

struct RunDate {
    int year = 0; // four digits
    int month = 0;
    int day = 0;

    bool operator==(const RunDate&) const = default;
};

enum class RunOrigin { Activity, Logged };

struct NewRun {
    RunDate date;
    std::string run_type; // "T" or "R"
    // As stored in the year file: single precision, miles to two decimals,
    // whole minutes and seconds.
    float miles = 0;
    float minutes = 0;
    float seconds = 0;
    RunOrigin origin = RunOrigin::Activity;
    // Activities only: the start, for their order and for telling two files of
    // one run apart from two runs.
    std::int64_t start_utc_s = 0;
    std::string source;
};

// Why an activity gives no run. NotARun: another sport (the reason names it);
// Unusable: a run that cannot be logged (no distance, no date); Damaged: values
// no real run has (a date before 1900 or from 2100).
enum class SkipKind { NotARun, Unusable, Damaged };

struct Skipped {
    SkipKind kind;
    std::string reason;
};

using MappedRun = std::variant<NewRun, Skipped>;

struct MappingOptions {
    TimeChoice time = TimeChoice::Timer;
    // For files that carry no offset; empty: the machine's time zone.
    std::optional<std::int32_t> utc_offset_s;
    std::vector<std::string> extra_sports;
    int pivot = default_pivot;
};

// Running, trail, treadmill, track, street, indoor and virtual running, or a
// sport the options add.
bool is_running(const importers::Activity& activity, const MappingOptions& options);

// A sport the source does not name: empty, FIT's "generic", or a number the
// readers do not know.
bool sport_unknown(const importers::Activity& activity);

MappedRun run_of_activity(const importers::Activity& activity, RunKind kind,
                          const MappingOptions& options);
MappedRun run_of_logged(const importers::LoggedRun& logged, const std::string& source, int pivot);

// Metres as year-file miles: to two decimals, half up on the decimal digits.
float miles_of_metres(double metres);
// Miles as the program stores them: to two decimals, half up.
float miles_to_hundredths(double miles);

} // namespace sm::data_tool
