/*
 * Runs the command named by the first argument and returns its exit code. One table of names,
 * summaries and functions feeds both the usage text and the dispatch, so an entry added there is
 * listed and callable at once. Help and version are answered before the table is searched.
 */
#include "data_tool/command.h"

#include <array>

namespace sm::data_tool {

namespace {

constexpr std::string_view version = "stridemetrica-data 1.0";

constexpr std::array commands = {
    Command{"import", "turn activity files (FIT, GPX, TCX, CSV lists, zip, gz) into runs",
            import_command},
    Command{"export", "every run as CSV or JSON lines", export_command},
    Command{"check", "report what the program would stumble on in the year files", check_command},
    Command{"totals", "miles, runs, time and pace by week, month or year", totals_command},
    Command{"records", "the best time at each standard distance", records_command},
    Command{"predict", "race times and training paces from a race time", predict_command},
};

void print_usage(std::ostream& out) {
    out << "Usage: stridemetrica-data COMMAND [OPTIONS] [ARGUMENTS]\n"
           "The runs of the STRIDEMETRICA year files (YY.DAT) of a folder, in and out.\n\n"
           "Commands:\n";
    for (const Command& command : commands) {
        // The padding is an unsigned subtraction, so a name may have at most 10 characters:
        // "import" has 6 and gets 4 spaces.
        out << "  " << command.name << std::string(10 - command.name.size(), ' ') << command.summary
            << "\n";
    }
    out << "\n`stridemetrica-data COMMAND --help` tells a command's options.\n"
           "  --help      this text\n"
           "  --version   the version\n";
}

} // namespace

int run_tool(CommandArguments arguments, Streams& streams) {
    // A bare call counts as a wrong command line, so the usage goes to err, while --help sends the
    // same text to out and succeeds. Returning here also keeps front() off an empty list.
    if (arguments.empty()) {
        print_usage(streams.err);
        return exit_usage;
    }
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h") {
        print_usage(streams.out);
        return exit_success;
    }
    if (first == "--version") {
        streams.out << version << "\n";
        return exit_success;
    }
    for (const Command& command : commands)
        if (first == command.name)
            return command.run(arguments.subspan(1), streams);
    streams.err << "stridemetrica-data: unknown command '" << first
                << "' (stridemetrica-data --help lists them)\n";
    return exit_usage;
}

} // namespace sm::data_tool
