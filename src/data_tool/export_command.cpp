// export: every run of the folder's year files as CSV or JSON lines, in the
// order of the years and of each file.
#include "data_tool/command.h"
#include "data_tool/report_options.h"
#include "data_tool/run_values.h"

namespace sm::data_tool {

namespace {

constexpr std::string_view help_text =
    "Usage: stridemetrica-data export [OPTIONS]\n"
    "Every run of the year files as CSV (RFC 4180, UTF-8, a header line), one row a run\n"
    "in year-file order:\n"
    "  date,type,miles,kilometres,time,minutes,seconds,pace_per_mile,pace_per_km,file,line\n"
    "date is YYYY-MM-DD (empty, with a warning, when the month and day are no date);\n"
    "miles, minutes and seconds are the stored numbers as the year file holds them;\n"
    "time is h:mm:ss, the paces m:ss. `import` of this CSV gives back the year files.\n\n"
    "  --format csv|jsonl  CSV (the default) or one JSON object a line\n"
    "  --dir DIR     the folder of the year files (default: the current folder)\n"
    "  --pivot N     a two-digit year YY means 19YY when YY >= pivot, else 20YY\n"
    "                (default 70)\n"
    "  --help        this text\n"
    "Exit status: 0 all exported, 1 a year file could not be loaded or a run has no\n"
    "date (the rest is exported), 2 a wrong command line.\n";

enum class ExportFormat { Csv, JsonLines };

// The columns are tied by position to the order of the fields in write_csv_row, and the help text
// lists them again, so a column added or moved here has to change in all three places.
constexpr std::string_view header =
    "date,type,miles,kilometres,time,minutes,seconds,pace_per_mile,pace_per_km,file,line";

// The values a run may lack. An empty string stands for a missing one and becomes an empty CSV
// field or a JSON null.
struct ExportRow {
    std::string date;
    std::string pace_per_mile;
    std::string pace_per_km;
};

ExportRow derived_fields(const FolderRun& run) {
    ExportRow row;
    if (const auto date = run_date(run))
        row.date = iso_date(*date);
    // A run without a pace leaves both texts empty; the row itself is still written.
    if (const auto pace = run_pace(run)) {
        row.pace_per_mile = pace_text(*pace);
        // The pace is time per mile, so the shorter kilometre takes a division: 8:00 a mile is
        // about 4:58 a kilometre. The division uses the unrounded pace, not the text made from it.
        row.pace_per_km = pace_text(static_cast<float>(*pace / kilometres_per_mile));
    }
    return row;
}

void write_csv_row(const FolderRun& run, std::ostream& out) {
    const ExportRow row = derived_fields(run);
    // Only the run type and the file name are quoted through csv_field; the other columns are
    // numbers, dates and times. The row ends in CR LF like the header line, while JSON lines end
    // in a plain newline.
    out << row.date << ',' << csv_field(run.run.run_type) << ','
        << stored_number_text(run.run.miles) << ',' << fixed_text(run_kilometres(run), 2) << ','
        << time_text(run_minutes(run)) << ',' << stored_number_text(run.run.minutes) << ','
        << stored_number_text(run.run.seconds) << ',' << row.pace_per_mile << ',' << row.pace_per_km
        << ',' << csv_field(run.file) << ',' << run.line << "\r\n";
}

// For the derived fields only. The run type and the file name go to json_string directly, so an
// empty type stays an empty string and does not turn into null.
std::string json_or_null(const std::string& text) {
    return text.empty() ? "null" : json_string(text);
}

// The stored numbers stay strings: the program's number text (".5", "1E+07") is
// not JSON's number syntax, and the text is what restores the year file.
void write_json_line(const FolderRun& run, std::ostream& out) {
    const ExportRow row = derived_fields(run);
    out << "{\"date\": " << json_or_null(row.date)
        << ", \"type\": " << json_string(run.run.run_type)
        << ", \"miles\": " << json_string(stored_number_text(run.run.miles))
        << ", \"kilometres\": " << fixed_text(run_kilometres(run), 2)
        << ", \"time\": " << json_string(time_text(run_minutes(run)))
        << ", \"minutes\": " << json_string(stored_number_text(run.run.minutes))
        << ", \"seconds\": " << json_string(stored_number_text(run.run.seconds))
        << ", \"pace_per_mile\": " << json_or_null(row.pace_per_mile)
        << ", \"pace_per_km\": " << json_or_null(row.pace_per_km)
        << ", \"file\": " << json_string(run.file) << ", \"line\": " << run.line << "}\n";
}

} // namespace

int export_command(CommandArguments arguments, Streams& streams) {
    ReportOptions options;
    ExportFormat format = ExportFormat::Csv;
    std::vector<std::string> positional;
    // Handles the one option that belongs to export alone. NotCommon means the option is not this
    // one, Wrong comes with the message filled in, and Taken means that format has been set.
    const auto own = [&](CommandArguments all, std::size_t& index, std::string& message) {
        if (all[index] != "--format")
            return OptionMatch::NotCommon;
        const auto value = option_value(all, index);
        if (value == "csv") {
            format = ExportFormat::Csv;
        } else if (value == "jsonl") {
            format = ExportFormat::JsonLines;
        } else {
            // The two words are compared exactly, so "CSV" in capitals ends here too.
            message = "--format takes csv or jsonl";
            return OptionMatch::Wrong;
        }
        return OptionMatch::Taken;
    };
    // A status here means the command is finished, before any year file is loaded.
    if (const auto status = parse_options(arguments, options, positional, streams, "export", own))
        return *status;
    // Help is looked at before the stray arguments, so --help together with one still prints the
    // text and exits with 0.
    if (options.help) {
        streams.out << help_text;
        return exit_success;
    }
    if (!positional.empty())
        return usage_error(streams, "export", "unexpected argument " + positional.front());
    // The common options have a format of their own. It is applied after parsing, so JSON chosen
    // there wins over --format csv wherever the two stood on the command line.
    if (options.format == OutputFormat::Json)
        format = ExportFormat::JsonLines;

    // When nothing comes back, the command ends before the CSV header, and standard output stays
    // empty.
    const auto loaded = load_folder(options, streams, "export");
    if (!loaded)
        return exit_trouble;
    // A folder that loaded with trouble is still exported; the flag only changes the exit status.
    bool trouble = loaded->trouble;
    if (format == ExportFormat::Csv)
        streams.out << header << "\r\n";
    for (const FolderRun& run : loaded->folder.runs) {
        // The warning goes to standard error to keep the exported data clean, and the run is
        // written all the same with an empty date.
        if (!run_date(run)) {
            trouble = true;
            streams.err << "stridemetrica-data export: " << run.file << " line " << run.line
                        << ": month " << stored_number_text(run.run.month) << ", day "
                        << run.run.day << " is no date; its date is left empty\n";
        }
        if (format == ExportFormat::Csv)
            write_csv_row(run, streams.out);
        else
            write_json_line(run, streams.out);
    }
    return trouble ? exit_trouble : exit_success;
}

} // namespace sm::data_tool
