/*
 * Turns the simulator's arguments into options and a script, runs the program on the simulated PC
 * and gives back one exit status. Whatever goes wrong before the simulator is built, in the
 * arguments, the script or the directory, is written to the errors stream and ends in
 * bad_script_status. The script is read and parsed while the caller's current directory still
 * holds, so a relative script path means what it meant to the caller. Only then does the whole
 * process move to the program's directory, and nothing here moves it back.
 */
#include "platform/sim/command_line.h"

#include "platform/sim/decimal_number.h"
#include "platform/sim/script_parser.h"
#include "platform/sim/snap.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace sm::platform::sim {

namespace {

constexpr std::string_view usage =
    R"(usage: stridemetrica-sim [OPTIONS] SCRIPT   (SCRIPT "-" reads standard input)
  --dir DIR                 the program's current directory (default: the current directory)
  --snap-dir DIR            where snap writes its files (default: the current directory)
  --no-pointer              no pointer driver is installed
  --pointer-status N        the status the driver answers to the reset (default -1)
  --display color|mono|none the graphics modes the display offers (default color)
  --screen                  print the 25 text rows to standard output when the run stops
  --max-polls N             stop with status 4 after N key polls (default 10000000)
exit status: the program's own; 1 a check failed; 2 a bad option or script line;
3 the script ran out while the program waits for input; 4 --max-polls reached
)";

// Gives nothing only when a named file cannot be opened; an empty file is an empty text, which
// parses as a script without commands.
std::optional<std::string> read_script(const std::string& path, std::istream& input) {
    if (path == "-")
        return std::string(std::istreambuf_iterator<char>(input), {});
    // Binary keeps the bytes as they are; parse_script itself takes off the carriage return of a
    // DOS line ending.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace

std::variant<CommandLine, std::string>
parse_command_line(std::span<const std::string_view> arguments) {
    CommandLine command_line;
    bool have_script = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Takes the next argument and moves the loop's index past it, so call it once for each
        // option. It does not look at what it takes: in `--dir --screen` the directory is
        // "--screen". After the last argument it gives nothing and the index stays.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            command_line.help = true;
        } else if (argument == "--no-pointer") {
            command_line.options.pointer_installed = false;
        } else if (argument == "--screen") {
            command_line.options.print_screen = true;
        } else if (argument == "--dir" || argument == "--snap-dir") {
            const auto directory = value();
            if (!directory || directory->empty())
                return std::string(argument) + " needs a directory";
            (argument == "--dir" ? command_line.options.directory
                                 : command_line.options.snap_directory) = *directory;
        } else if (argument == "--pointer-status") {
            // A missing value becomes an empty text, which decimal_number refuses, so it gets the
            // same message as a malformed one. So does 40000, which does not fit 16 bits.
            const auto status = decimal_number<std::int16_t>(value().value_or(""));
            if (!status)
                return "--pointer-status needs a number from -32768 to 32767";
            command_line.options.pointer_status = *status;
        } else if (argument == "--max-polls") {
            const auto polls = decimal_number<std::int64_t>(value().value_or(""));
            if (!polls || *polls < 0)
                return "--max-polls needs a number of key polls";
            command_line.options.max_polls = *polls;
        } else if (argument == "--display") {
            const auto offer = value();
            // An optional without a value equals none of these words, so a missing value ends in
            // the last branch too.
            if (offer == "color")
                command_line.options.display_offer = {.colour16 = true, .two_colour = true};
            else if (offer == "mono")
                command_line.options.display_offer = {.colour16 = false, .two_colour = true};
            else if (offer == "none")
                command_line.options.display_offer = {.colour16 = false, .two_colour = false};
            else
                return "--display needs color, mono or none";
        } else if (argument.size() > 1 && argument.front() == '-') {
            // A lone "-" is too short for this branch and goes on to become the script path.
            return "unknown option " + std::string(argument);
        } else if (have_script) {
            return "only one script can be run";
        } else {
            command_line.script_path = argument;
            have_script = true;
        }
    }
    // Checked after the loop, so --help excuses a missing script but not a bad option before or
    // after it.
    if (!have_script && !command_line.help)
        return "no script given";
    return command_line;
}

int run_command_line(std::span<const std::string_view> arguments,
                     const std::function<int(Simulator&)>& program, std::istream& input,
                     std::ostream& output, std::ostream& errors) {
    auto parsed = parse_command_line(arguments);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        errors << "stridemetrica-sim: " << *problem << "\n" << usage;
        return bad_script_status;
    }
    CommandLine& command_line = std::get<CommandLine>(parsed);
    if (command_line.help) {
        output << usage;
        return 0;
    }

    const std::string script_name =
        command_line.script_path == "-" ? "stdin" : command_line.script_path;
    const auto text = read_script(command_line.script_path, input);
    if (!text) {
        errors << "stridemetrica-sim: cannot read " << script_name << "\n";
        return bad_script_status;
    }
    auto script = parse_script(*text);
    if (const auto* error = std::get_if<ScriptError>(&script)) {
        errors << script_name << ":" << error->line << ": " << error->message << "\n";
        return bad_script_status;
    }

    // Both folders are fixed before the program's current directory changes.
    SimOptions& options = command_line.options;
    std::error_code error;
    options.snap_directory = std::filesystem::absolute(options.snap_directory, error);
    options.directory = std::filesystem::absolute(options.directory, error);
    // Skipped when the path could not be made absolute, so that the message below reports that
    // error and not a later one.
    if (!error)
        std::filesystem::current_path(options.directory, error);
    if (error) {
        errors << "stridemetrica-sim: cannot use --dir " << options.directory.string() << ": "
               << error.message() << "\n";
        return bad_script_status;
    }

    // The parsed script and the options are locals declared earlier, so they outlive the
    // simulator.
    Simulator simulator(std::get<Script>(script), options, script_name, errors);
    const int status = simulator.run([&] { return program(simulator); });
    // Printed whatever the status, so a run that ended in a failed check still shows its last
    // screen.
    if (options.print_screen)
        output << text_grid_text(simulator.display());
    return status;
}

} // namespace sm::platform::sim
