// The options every report command shares (--dir, --pivot, --csv, --json,
// --help), the parsing of times and distances on the command line, and the
// reading of the folder with its troubles told on standard error.
#pragma once

#include "data_tool/command.h"
#include "data_tool/table_output.h"
#include "data_tool/year_folder.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sm::data_tool {

struct ReportOptions {
    std::filesystem::path folder = ".";
    int pivot = default_pivot;
    OutputFormat format = OutputFormat::Plain;
    bool help = false;
};

// The lines of --help for the shared options.
extern const std::string_view common_options_help;

enum class OptionMatch { NotCommon, Taken, Wrong };

// Takes the shared option at arguments[index] (and its value, moving index on);
// on Wrong the message says why.
OptionMatch take_common_option(CommandArguments arguments, std::size_t& index,
                               ReportOptions& options, std::string& message);

// A command's own options: Taken (index moved past its value), NotCommon for
// one it does not know, or Wrong with the message.
using OwnOption = std::function<OptionMatch(CommandArguments arguments, std::size_t& index,
                                            std::string& message)>;

// Every argument: the shared options, the command's own, and the rest (not
// starting with "-") into positional. On a wrong command line the error is told
// and the exit status returned.
std::optional<int> parse_options(CommandArguments arguments, ReportOptions& options,
                                 std::vector<std::string>& positional, Streams& streams,
                                 std::string_view command, const OwnOption& own);

// The value after an option, or empty when none follows.
std::optional<std::string> option_value(CommandArguments arguments, std::size_t& index);

// "Usage ..." error for a command: the message, a pointer to --help, exit 2.
int usage_error(Streams& streams, std::string_view command, std::string_view message);

// A time on the command line: h:mm:ss, m:ss or minutes (decimals allowed), in
// minutes; empty when it is not one (seconds or minutes after a colon of 60 or more).
std::optional<double> parse_time(std::string_view text);

// A distance on the command line in metres: 1mi, mile, 5k, 10k, 15k, 10mi, half,
// marathon, or a number with km, k, mi or m after it ("3.1mi", "21.0975km").
std::optional<double> parse_distance(std::string_view text);
// Whole numbers only, for the pivot and years.
std::optional<int> parse_whole_number(std::string_view text);

// The folder's year files read; a file the program cannot load is told on
// standard error by name and line. Empty (after telling why) when the folder
// cannot be read or holds no year file.
struct LoadedFolder {
    YearFolder folder;
    // A file could not be loaded: the command ends with exit 1.
    bool trouble = false;
};
std::optional<LoadedFolder> load_folder(const ReportOptions& options, Streams& streams,
                                        std::string_view command);

} // namespace sm::data_tool
