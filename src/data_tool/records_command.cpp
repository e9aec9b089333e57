// records: the best time at each standard distance, races and training apart.
#include "data_tool/command.h"
#include "data_tool/records.h"
#include "data_tool/report_options.h"
#include "data_tool/run_values.h"

namespace sm::data_tool {

namespace {

// The help is printed as this half, the shared option lines, then the bottom half, so this one
// must end with a whole option line.
constexpr std::string_view help_text_top =
    "Usage: stridemetrica-data records [OPTIONS]\n"
    "The best time at 1 mile, 5 km, 10 km, 15 km, 10 miles, the half marathon\n"
    "(21.0975 km) and the marathon (42.195 km), races (R) and training apart, with\n"
    "the date. A run counts for a distance when its miles are within 2% of it or\n"
    "0.05 mile, whichever is larger (a 5 km logged as 3.1 miles counts, and a 10 km\n"
    "as 6.2). Runs whose month and day are no date are left out.\n\n"
    "  --year YYYY   one year's bests (default every year)\n";
constexpr std::string_view help_text_bottom =
    "Exit status: 0 done, 1 a year file could not be loaded (the rest is used) or\n"
    "there are no year files, 2 a wrong command line.\n";

// The four cells stand in the order of one group in record_columns: time, date, miles, pace. A
// missing best still gives four empty cells, so that the later cells of the row stay under their
// columns.
std::vector<std::string> best_cells(const std::optional<Best>& best, TimeStyle style) {
    if (!best)
        return {"", "", "", ""};
    const auto pace = run_pace(*best->run);
    return {time_text(best->minutes, style), iso_date(*best->date),
            stored_number_text(best->run->run.miles), pace ? pace_text(*pace) : ""};
}

std::vector<Column> record_columns() {
    std::vector<Column> columns = {{"distance", "distance"}};
    // Races come before training here and in the row loop of records_command; the two orders must
    // change together. The prefix keeps the keys apart (race_time, training_time) while the
    // headings repeat under each group.
    for (const std::string_view kind : {"race", "training"}) {
        const std::string group = kind == "race" ? "best race" : "best training run";
        const std::string prefix = std::string(kind) + "_";
        columns.push_back({prefix + "time", "time", Align::Right, CellKind::Text, group});
        columns.push_back({prefix + "date", "date", Align::Left, CellKind::Text, group});
        // Text rather than Number, because stored_number_text can give ".5", which is not a valid
        // JSON number.
        columns.push_back({prefix + "miles", "miles", Align::Right, CellKind::Text, group});
        columns.push_back(
            {prefix + "pace_per_mile", "pace/mi", Align::Right, CellKind::Text, group});
    }
    return columns;
}

} // namespace

int records_command(CommandArguments arguments, Streams& streams) {
    ReportOptions options;
    std::optional<int> year;
    std::vector<std::string> positional;
    // parse_options calls this only for arguments that the shared options did not take.
    const auto own = [&](CommandArguments all, std::size_t& index, std::string& message) {
        if (all[index] != "--year")
            return OptionMatch::NotCommon;
        // This moves index onto the value, so the loop in parse_options goes on after it.
        const auto value = option_value(all, index);
        year = value ? parse_whole_number(*value) : std::nullopt;
        // A missing value and one that is no whole number both arrive here as an empty year.
        if (!year || *year < 1000 || *year > 9999) {
            message = "--year takes a four-digit year";
            return OptionMatch::Wrong;
        }
        return OptionMatch::Taken;
    };
    if (const auto status = parse_options(arguments, options, positional, streams, "records", own))
        return *status;
    // Help comes before the check of positional arguments and before any folder is read, so it
    // works without year files.
    if (options.help) {
        streams.out << help_text_top << common_options_help << help_text_bottom;
        return exit_success;
    }
    if (!positional.empty())
        return usage_error(streams, "records", "unexpected argument " + positional.front());

    const auto loaded = load_folder(options, streams, "records");
    if (!loaded)
        return exit_trouble;
    // The table uses 42:36, while CSV and JSON get 0:42:36, so that the hours are there in every
    // time a machine reads.
    const TimeStyle style =
        options.format == OutputFormat::Plain ? TimeStyle::Short : TimeStyle::Full;
    // The bests point into loaded, which has to live until the rows are built.
    const auto bests = best_times(loaded->folder.runs, year);
    Table table{"records", "", record_columns()};
    table.title = year ? "Best times of " + std::to_string(*year) : "Best times of every year";
    for (std::size_t index = 0; index < bests.size(); ++index) {
        std::vector<std::string> row = {std::string(standard_distances[index].name)};
        for (const auto* best : {&bests[index].race, &bests[index].training})
            for (std::string& cell : best_cells(*best, style))
                row.push_back(std::move(cell));
        table.rows.push_back(std::move(row));
    }
    table.notes = {
        "A run counts for a distance within 2% of it or 0.05 mile, whichever is larger."};
    write_tables({table}, options.format, streams.out);
    // With some files unloaded the table is still written from the rest, and only the exit status
    // tells of it.
    return loaded->trouble ? exit_trouble : exit_success;
}

} // namespace sm::data_tool
