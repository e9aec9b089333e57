/*
 * Turns a report command's arguments into options and loads the folder they name. parse_options
 * offers an argument first to the shared options, then to the command's own, and keeps what is
 * left as positional. Both takers move the same index past a value through option_value. A command
 * calls parse_options before load_folder, which needs the folder and pivot. Errors go to standard
 * error, and the caller gets an exit status or an empty result.
 */
#include "data_tool/report_options.h"

#include "data_tool/run_values.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace sm::data_tool {

const std::string_view common_options_help =
    "  --dir DIR     the folder of the year files (default: the current folder)\n"
    "  --pivot N     a two-digit year YY means 19YY when YY >= pivot, else 20YY\n"
    "                (default 70)\n"
    "  --csv         CSV (RFC 4180) instead of a table\n"
    "  --json        JSON instead of a table\n"
    "  --help        this text\n";

// On success index stands on the value, not after it; the loop in parse_options makes the last
// move. When nothing follows, index stays put. The value is taken even if it starts with "-".
std::optional<std::string> option_value(CommandArguments arguments, std::size_t& index) {
    if (index + 1 >= arguments.size())
        return std::nullopt;
    return arguments[++index];
}

std::optional<int> parse_whole_number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, so "70x" is refused, as is a number too large for int. A minus sign
    // is accepted, which leaves the range check to the callers.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

OptionMatch take_common_option(CommandArguments arguments, std::size_t& index,
                               ReportOptions& options, std::string& message) {
    const std::string& argument = arguments[index];
    if (argument == "--help" || argument == "-h") {
        options.help = true;
    } else if (argument == "--csv") {
        options.format = OutputFormat::Csv;
    } else if (argument == "--json") {
        options.format = OutputFormat::Json;
    } else if (argument == "--dir") {
        const auto value = option_value(arguments, index);
        if (!value) {
            message = "--dir needs a folder";
            return OptionMatch::Wrong;
        }
        options.folder = *value;
    } else if (argument == "--pivot") {
        const auto value = option_value(arguments, index);
        const auto pivot = value ? parse_whole_number(*value) : std::nullopt;
        // By the rule YY >= pivot, 0 puts all two-digit years in 19YY and 100 puts them all in
        // 20YY, so both ends are useful.
        if (!pivot || *pivot < 0 || *pivot > 100) {
            message = "--pivot needs a whole number from 0 to 100";
            return OptionMatch::Wrong;
        }
        options.pivot = *pivot;
    } else {
        return OptionMatch::NotCommon;
    }
    return OptionMatch::Taken;
}

std::optional<int> parse_options(CommandArguments arguments, ReportOptions& options,
                                 std::vector<std::string>& positional, Streams& streams,
                                 std::string_view command, const OwnOption& own) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string message;
        OptionMatch match = take_common_option(arguments, index, options, message);
        // A command without options of its own can pass an empty function. As the shared options
        // are asked first, a command cannot redefine one of them.
        if (match == OptionMatch::NotCommon && own)
            match = own(arguments, index, message);
        if (match == OptionMatch::Wrong)
            return usage_error(streams, command, message);
        if (match == OptionMatch::Taken)
            continue;
        // Nobody took this argument, so index has not moved and still names it.
        const std::string& argument = arguments[index];
        // A lone "-" is long enough to be no option and counts as positional.
        if (argument.size() > 1 && argument.front() == '-')
            return usage_error(streams, command, "unknown option " + argument);
        positional.push_back(argument);
    }
    return std::nullopt;
}

int usage_error(Streams& streams, std::string_view command, std::string_view message) {
    streams.err << "stridemetrica-data " << command << ": " << message << " (stridemetrica-data "
                << command << " --help)\n";
    return exit_usage;
}

namespace {

// Digits with at most one point, at least one digit; no sign.
std::optional<double> unsigned_decimal(std::string_view text) {
    // The characters are checked first because from_chars alone would also take a minus sign, an
    // exponent, "inf" or "nan".
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos ||
        text.find_first_of("0123456789") == std::string_view::npos ||
        text.find('.') != text.rfind('.'))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

} // namespace

// Splits at the colons into at most three parts and folds them in base 60. For "1:02:03" the sum
// goes 1, 62, 3723, and 3723 / 60 gives 62.05 minutes.
std::optional<double> parse_time(std::string_view text) {
    std::array<std::string_view, 3> parts;
    std::size_t count = 0;
    while (true) {
        const std::size_t colon = text.find(':');
        // Text is still left after three parts, so there is a third colon.
        if (count == parts.size())
            return std::nullopt;
        parts[count++] = text.substr(0, colon);
        if (colon == std::string_view::npos)
            break;
        text.remove_prefix(colon + 1);
    }
    double minutes = 0;
    for (std::size_t at = 0; at < count; ++at) {
        // Only the last part may have a fraction; the ones after the first are below 60.
        const auto value = unsigned_decimal(parts[at]);
        if (!value || (at + 1 < count && parts[at].find('.') != std::string_view::npos))
            return std::nullopt;
        // The first part has no upper limit, so "75:30" is 75.5 minutes. Later parts need two
        // characters, which refuses "4:5" as unclear.
        if (at > 0 && (*value >= 60 || parts[at].size() < 2))
            return std::nullopt;
        minutes = minutes * 60 + *value;
    }
    // The value is in the unit of the last part: minutes alone, else seconds.
    if (count == 2)
        return minutes / 60;
    if (count == 3)
        return minutes / 60;
    return minutes;
}

std::optional<double> parse_distance(std::string_view text) {
    const std::string name = lower(text);
    constexpr std::array<std::pair<std::string_view, double>, 12> named = {{
        {"mile", metres_per_mile},
        {"1mi", metres_per_mile},
        {"5k", 5000},
        {"10k", 10000},
        {"15k", 15000},
        {"10mi", 10 * metres_per_mile},
        {"10mile", 10 * metres_per_mile},
        {"10miles", 10 * metres_per_mile},
        {"half", 21097.5},
        {"halfmarathon", 21097.5},
        {"half-marathon", 21097.5},
        {"marathon", 42195},
    }};
    for (const auto& [known, metres] : named)
        if (name == known)
            return metres;
    constexpr std::array<std::pair<std::string_view, double>, 7> units = {{
        {"km", 1000},
        {"k", 1000},
        {"miles", metres_per_mile},
        {"mile", metres_per_mile},
        {"mi", metres_per_mile},
        {"m", 1},
        {"metres", 1},
    }};
    for (const auto& [unit, metres] : units) {
        // The name must be longer than the unit, so that a number can stand before it; "km" alone
        // does not match.
        if (name.size() <= unit.size() ||
            name.compare(name.size() - unit.size(), unit.size(), unit) != 0)
            continue;
        const auto value =
            unsigned_decimal(std::string_view(name).substr(0, name.size() - unit.size()));
        // A failed number does not end the search, since a shorter unit may also fit the ending:
        // "5mi" and "5m" differ only there. Zero is refused.
        if (value && *value > 0 && std::isfinite(*value))
            return *value * metres;
    }
    return std::nullopt;
}

std::optional<LoadedFolder> load_folder(const ReportOptions& options, Streams& streams,
                                        std::string_view command) {
    // The pivot is needed while reading, to give two-digit file names their century.
    LoadedFolder loaded{read_year_folder(options.folder, options.pivot)};
    const std::string prefix = "stridemetrica-data " + std::string(command) + ": ";
    // An error of the whole folder ends the command, unlike an error in one file below.
    if (loaded.folder.error) {
        streams.err << prefix << *loaded.folder.error << "\n";
        return std::nullopt;
    }
    if (loaded.folder.files.empty()) {
        streams.err << prefix << "no year files (YY.DAT) in " << options.folder.string() << "\n";
        return std::nullopt;
    }
    for (const YearFile& file : loaded.folder.files) {
        if (!file.error_code)
            continue;
        // The loop goes on after a bad file, so that each one is told, and trouble leaves the exit
        // status to the caller.
        loaded.trouble = true;
        streams.err << prefix << file.name;
        // The line is told only when it is above 0.
        if (file.error_line > 0)
            streams.err << " line " << file.error_line;
        streams.err << ": the program cannot load it, " << error_code_text(*file.error_code)
                    << "; its runs are left out\n";
    }
    return loaded;
}

} // namespace sm::data_tool
