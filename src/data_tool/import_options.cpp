/*
 * Turns the arguments of the import command into options and a list of paths, or into a wish for
 * help or a usage error. One pass from left to right does it: a path takes on the run kind in
 * force where it stands, and an option ends that kind. The first wrong option or the first call
 * for help ends the pass, so whichever comes earlier decides. Number and time zone texts go
 * through strict helpers that give no value unless the whole text fits.
 */
#include "data_tool/import_options.h"

#include "importers/sport_names.h"

#include <algorithm>
#include <charconv>

namespace sm::data_tool {

// The defaults named here are set in ImportOptions and the 2% in within_two_percent, so a change
// there has to be repeated in this text.
const char* const import_help =
    "Usage: stridemetrica-data import [OPTIONS] PATH... [--race PATH...]\n"
    "Turns activity files into runs of the year files (YY.DAT). A PATH is a file or a\n"
    "folder (searched recursively). Formats are told by content: FIT, GPX, TCX, the\n"
    "activity lists of apps and of `stridemetrica-data export` (CSV), gzip copies\n"
    "and zip archives of any of them.\n"
    "\n"
    "  --dir DIR            the folder of the year files (default: the current one)\n"
    "  --race PATH...       the PATHs that follow, up to the next option or `--`,\n"
    "                       are races (run type R)\n"
    "  --elapsed            the elapsed time instead of the timer (moving) time\n"
    "  --utc-offset +HH:MM  the time zone of files that carry none (default: the\n"
    "                       machine's)\n"
    "  --sport NAME         take this sport as runs too (repeatable: walking, hiking)\n"
    "  --merge-days         the new runs of one day go on one line (miles and times\n"
    "                       added)\n"
    "  --units km|mi        the distance unit of CSV lists that do not name it\n"
    "                       (default km)\n"
    "  --pivot N            a year file YY holds 19YY when YY >= N, else 20YY\n"
    "                       (default 70)\n"
    "  --dry-run            show the lines that would be written; write nothing\n"
    "  --verbose            name each activity that gives no run, and why\n"
    "  --help               this text\n"
    "\n"
    "Runs already in their year file (same date, distance and time within 2%) are\n"
    "not written again. Exit status: 0 all read, 1 some file could not be read or\n"
    "written, 2 usage error.\n";

namespace {

// The whole text must be a number: "12x", an empty text and a value too large for an int give
// nothing. A leading minus is accepted, so callers check the range themselves; a leading plus or a
// space is not.
std::optional<int> whole_number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

// Cuts the text after its sign into hours and minutes. "-0530" gives "05" and "30", then 5 * 3600
// + 30 * 60 = 19800, and the sign makes it -19800; "+1" keeps the minutes at 0 and gives 3600.
std::optional<std::int32_t> parse_utc_offset(const std::string& text) {
    if (text == "Z" || text == "UTC")
        return 0;
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    std::string hours = text.substr(1);
    std::string minutes = "0";
    // After a colon the minutes need exactly two characters, so "+5:3" is refused. Without a colon
    // only four characters are split.
    if (const auto colon = hours.find(':'); colon != std::string::npos) {
        minutes = hours.substr(colon + 1);
        hours.resize(colon);
        if (minutes.size() != 2)
            return std::nullopt;
    } else if (hours.size() == 4) {
        minutes = hours.substr(2);
        hours.resize(2);
    }
    // Three characters without a colon, as in "+530", are not split above and fail here by their
    // length. Two digits at most also keep the multiplication below far from overflow.
    const auto hour_value = hours.size() <= 2 ? whole_number(hours) : std::nullopt;
    const auto minute_value = whole_number(minutes);
    // The checks for negative values are needed because whole_number accepts a minus, as in "+-5".
    if (!hour_value || !minute_value || *hour_value < 0 || *minute_value < 0 || *minute_value > 59)
        return std::nullopt;
    const int seconds = *hour_value * 3600 + *minute_value * 60;
    // The limit is inclusive: +14:00 passes, +14:01 does not.
    if (seconds > 14 * 3600)
        return std::nullopt;
    return text[0] == '-' ? -seconds : seconds;
}

ParsedImportArguments parse_import_arguments(const std::vector<std::string>& arguments) {
    ImportOptions options;
    RunKind kind = RunKind::Training;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Whatever does not start with two dashes is a path, even "-x"; the one exception is -h.
        if (argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            if (argument == "-h")
                return HelpWanted{};
            options.paths.push_back({argument, kind});
            continue;
        }
        std::string name = argument;
        std::optional<std::string> value;
        // Split at the first equals sign, so the value may contain others.
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        // A value after the equals sign comes first. Otherwise the next argument is used whatever
        // it looks like, and index moves on so that the loop does not read it again as a path.
        const auto take_value = [&]() -> std::optional<std::string> {
            if (value)
                return value;
            if (index + 1 < arguments.size())
                return arguments[++index];
            return std::nullopt;
        };
        const auto missing = [&] { return UsageError{name + " needs a value"}; };
        // For options that are either there or not: "--dry-run=yes" is an error, not a setting.
        const auto flag = [&](bool& setting) -> std::optional<UsageError> {
            if (value)
                return UsageError{name + " takes no value"};
            setting = true;
            return std::nullopt;
        };
        // Set back before the option is looked at, which is how every option ends a race list. In
        // "--race a b --verbose c", a and b are races and c is training.
        kind = RunKind::Training;
        std::optional<UsageError> error;
        // Does nothing beyond the reset above; options after it are still recognised as options.
        if (name == "--") {
            // Ends a --race list.
        } else if (name == "--help") {
            return HelpWanted{};
        } else if (name == "--race") {
            if (value)
                return UsageError{"--race takes the PATHs after it, not a value"};
            kind = RunKind::Race;
        } else if (name == "--dir") {
            const auto text = take_value();
            if (!text || text->empty())
                return missing();
            options.directory = *text;
        } else if (name == "--utc-offset") {
            const auto text = take_value();
            if (!text)
                return missing();
            options.utc_offset_s = parse_utc_offset(*text);
            // An empty offset also means that none was given, so a text that fails to parse must
            // be stopped here or it would pass for the default.
            if (!options.utc_offset_s)
                return UsageError{"--utc-offset wants +HH:MM or -HH:MM within 14 hours, not '" +
                                  *text + "'"};
        } else if (name == "--sport") {
            const auto text = take_value();
            if (!text || text->empty())
                return missing();
            // Takes a list parted by commas as well. For "walking,hiking" the comma is at 7, the
            // second piece runs from 8 to the end at 14, and start becomes 15, which ends the
            // loop. Pieces without a sport name are passed over.
            std::size_t start = 0;
            while (start <= text->size()) {
                const std::size_t comma = std::min(text->find(',', start), text->size());
                const std::string sport = importers::sport_name(text->substr(start, comma - start));
                if (!sport.empty())
                    options.extra_sports.push_back(sport);
                start = comma + 1;
            }
        } else if (name == "--pivot") {
            const auto text = take_value();
            if (!text)
                return missing();
            const auto pivot = whole_number(*text);
            // Both ends make sense: with 0 every two-digit year is 19YY, with 100 every one is
            // 20YY.
            if (!pivot || *pivot < 0 || *pivot > 100)
                return UsageError{"--pivot wants a number from 0 to 100, not '" + *text + "'"};
            options.pivot = *pivot;
        } else if (name == "--units") {
            const auto text = take_value();
            if (!text)
                return missing();
            if (*text == "km")
                options.distance_unit = importers::DistanceUnit::Kilometres;
            else if (*text == "mi")
                options.distance_unit = importers::DistanceUnit::Miles;
            else
                return UsageError{"--units wants km or mi, not '" + *text + "'"};
        } else if (name == "--elapsed") {
            // The setting is an enum and flag() wants a bool, so a local one carries the answer
            // over.
            bool elapsed = false;
            error = flag(elapsed);
            if (elapsed)
                options.time = TimeChoice::Elapsed;
        } else if (name == "--merge-days") {
            error = flag(options.merge_days);
        } else if (name == "--dry-run") {
            error = flag(options.dry_run);
        } else if (name == "--verbose") {
            error = flag(options.verbose);
        } else {
            return UsageError{"unknown option " + name};
        }
        if (error)
            return *error;
    }
    // Checked last, so a call for help needs no path and a wrong option is reported first.
    if (options.paths.empty())
        return UsageError{"no PATH to import"};
    return options;
}

} // namespace sm::data_tool
