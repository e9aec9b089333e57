// The command line of `stridemetrica-data import`: its options, the PATHs and
// which of them are races, and the help text.
#pragma once

#include "data_tool/year_folder.h"
#include "importers/activity_list_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sm::data_tool {

enum class TimeChoice { Timer, Elapsed };
enum class RunKind { Training, Race };

struct PathArgument {
    std::string path;
    RunKind kind = RunKind::Training;
};

struct ImportOptions {
    std::string directory = ".";
    std::optional<std::int32_t> utc_offset_s;
    TimeChoice time = TimeChoice::Timer;
    // More sports to take as runs, in the readers' spelling ("walking").
    std::vector<std::string> extra_sports;
    bool merge_days = false;
    bool dry_run = false;
    // Each activity that gives no run named on standard error, with the reason.
    bool verbose = false;
    int pivot = default_pivot;
    importers::DistanceUnit distance_unit = importers::DistanceUnit::Kilometres;
    std::vector<PathArgument> paths;
};

struct HelpWanted {};
struct UsageError {
    std::string message;
};

using ParsedImportArguments = std::variant<ImportOptions, HelpWanted, UsageError>;

ParsedImportArguments parse_import_arguments(const std::vector<std::string>& arguments);

// "+02:00", "-0530", "+1": seconds east of UTC, within ±14 hours.
std::optional<std::int32_t> parse_utc_offset(const std::string& text);

extern const char* const import_help;

} // namespace sm::data_tool
