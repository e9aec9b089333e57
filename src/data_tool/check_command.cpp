// check: each year file read by the program's reading rules, and everything the
// program would stumble on told with its line. Never writes.
#include "data_tool/command.h"
#include "data_tool/report_options.h"
#include "data_tool/year_checks.h"

#include <fstream>
#include <iterator>

namespace sm::data_tool {

namespace {

constexpr std::string_view help_text_top =
    "Usage: stridemetrica-data check [OPTIONS]\n"
    "Reads each year file as the program does and tells, with the line, what the\n"
    "program would stumble on: a run its load refuses (and the error it would show:\n"
    "62 input past end of file, 6 overflow), more than 365 runs (it loads the first\n"
    "365), a last line without CR LF, bytes after a 1Ah byte, dates that do not\n"
    "exist, a distance of 0 or below, a run type other than T and R. Never writes.\n\n";
constexpr std::string_view help_text_bottom =
    "Exit status: 0 the files are sound, 1 a fault was found (or a file could not be\n"
    "read), 2 a wrong command line.\n";

} // namespace

// Collects the faults of all the files before writing anything, so that one bad file does not hide
// the others. Returns trouble when the folder cannot be read, holds no year files or has a fault
// in any of them.
int check_command(CommandArguments arguments, Streams& streams) {
    ReportOptions options;
    std::vector<std::string> positional;
    // A status here means that the command is already settled and nothing more is to be done.
    if (const auto status = parse_options(arguments, options, positional, streams, "check", {}))
        return *status;
    // Help is answered before the arguments and the folder are looked at, so it works without any
    // year files.
    if (options.help) {
        streams.out << help_text_top << common_options_help << help_text_bottom;
        return exit_success;
    }
    if (!positional.empty())
        return usage_error(streams, "check", "unexpected argument " + positional.front());

    const YearFolder folder = read_year_folder(options.folder, options.pivot);
    if (folder.error) {
        streams.err << "stridemetrica-data check: " << *folder.error << "\n";
        return exit_trouble;
    }
    if (folder.files.empty()) {
        streams.err << "stridemetrica-data check: no year files (YY.DAT) in "
                    << options.folder.string() << "\n";
        return exit_trouble;
    }

    Table faults{"faults", ""};
    // The plain output below picks cells by position (0 file, 1 line, 4 message), so a change in
    // the order of these columns must be made there as well.
    faults.columns = {{"file", "file"},
                      {"line", "line", Align::Right, CellKind::Number},
                      {"fault", "fault"},
                      {"error_code", "error", Align::Right, CellKind::Number},
                      {"message", "what"}};
    Table files{"files", ""};
    files.columns = {{"file", "file"},
                     {"year", "year", Align::Right, CellKind::Number},
                     {"runs", "runs", Align::Right, CellKind::Number},
                     {"faults", "faults", Align::Right, CellKind::Number},
                     {"loads", "loads"}};
    bool sound = true;
    for (const YearFile& file : folder.files) {
        // Opened in binary so that CR LF and 1Ah bytes, which are among the things checked, arrive
        // unchanged.
        std::ifstream stream(options.folder / file.name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        // A file that did not open leaves the stream failed without reaching its end.
        if (!stream && !stream.eof()) {
            sound = false;
            // An unreadable file counts as one fault with no line number, its run count stays
            // blank, and the loop goes on to the next file.
            faults.rows.push_back({file.name, "", "unreadable", "57", "the file cannot be read"});
            files.rows.push_back({file.name, std::to_string(file.year), "", "1", "no"});
            continue;
        }
        const YearCheck check = check_year_file(bytes, file.year);
        for (const Fault& fault : check.faults)
            faults.rows.push_back(
                {file.name, std::to_string(fault.line), std::string(fault_key(fault.kind)),
                 fault.error_code ? std::to_string(*fault.error_code) : "", fault.message});
        // One fault in one file is enough to make the whole result unsound. Whether that file
        // loads is shown in its row but has no effect on the exit status.
        sound = sound && check.faults.empty();
        files.rows.push_back({file.name, std::to_string(file.year), std::to_string(check.runs),
                              std::to_string(check.faults.size()), check.loads ? "yes" : "no"});
    }
    if (options.format == OutputFormat::Plain) {
        // A runner reads the faults as lines, and then the files.
        for (const auto& row : faults.rows) {
            streams.out << row[0] << (row[1].empty() ? "" : " line " + row[1]) << ": " << row[4]
                        << "\n";
        }
        if (!faults.rows.empty())
            streams.out << "\n";
        // Only the files go out as a table, since the faults have just been written as lines.
        write_tables({files}, OutputFormat::Plain, streams.out);
        streams.out << (sound ? "All year files are sound.\n"
                              : std::to_string(faults.rows.size()) + " fault" +
                                    (faults.rows.size() == 1 ? "" : "s") + " found.\n");
    } else {
        // The other formats get both tables, even if there are no faults, and no closing sentence.
        write_tables({faults, files}, options.format, streams.out);
    }
    return sound ? exit_success : exit_trouble;
}

} // namespace sm::data_tool
