// The commands of stridemetrica-data: each takes its own arguments and the
// streams, and answers with the tool's exit status.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace sm::data_tool {

// 0: all went well; 1: some input could not be read (the rest was used), or a
// check found faults; 2: the command line is wrong.
inline constexpr int exit_success = 0;
inline constexpr int exit_trouble = 1;
inline constexpr int exit_usage = 2;

struct Streams {
    std::ostream& out;
    std::ostream& err;
    // Standard error is a terminal: progress may be drawn on it.
    bool err_is_terminal = false;
};

using CommandArguments = std::span<const std::string>;

struct Command {
    std::string_view name;
    // One line for the tool's --help.
    std::string_view summary;
    int (*run)(CommandArguments arguments, Streams& streams);
};

int import_command(CommandArguments arguments, Streams& streams);
int export_command(CommandArguments arguments, Streams& streams);
int check_command(CommandArguments arguments, Streams& streams);
int totals_command(CommandArguments arguments, Streams& streams);
int records_command(CommandArguments arguments, Streams& streams);
int predict_command(CommandArguments arguments, Streams& streams);

// The whole tool: the command named by the first argument, or the tool's own
// --help and --version.
int run_tool(CommandArguments arguments, Streams& streams);

} // namespace sm::data_tool
