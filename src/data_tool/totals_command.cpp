// totals: miles, runs, time and pace by week, month or year, beside the same
// period a year earlier, and the year to date beside last year's.
#include "data_tool/command.h"
#include "data_tool/report_options.h"
#include "data_tool/run_values.h"
#include "data_tool/totals.h"

namespace sm::data_tool {

namespace {

// The help is in two parts so that the options common to the reports can be printed between them.
constexpr std::string_view help_text_top =
    "Usage: stridemetrica-data totals [OPTIONS]\n"
    "Runs, miles, time and average pace by week, month or year, each period beside the\n"
    "same period a year earlier (for weeks: 52 weeks earlier), and the year to date\n"
    "beside last year's to the same day. The average pace is the total time over the\n"
    "total miles (the program's own month table shows the mean of the runs' paces).\n"
    "Runs whose month and day are no date are left out (check tells which).\n\n"
    "  --by week|month|year   the periods (default month)\n"
    "  --week-start DAY       the first day of a week (default Monday)\n"
    "  --races                races only (default races and training together)\n"
    "  --today YYYY-MM-DD     the day of the year to date (default the last run's)\n";
constexpr std::string_view help_text_bottom =
    "Exit status: 0 done, 1 a year file could not be loaded (the rest is used) or\n"
    "there are no year files, 2 a wrong command line.\n";

// Gives four cells in the order runs, miles, time, pace, the order of the columns they fill.
std::vector<std::string> sums_cells(const Sums& sums) {
    // A period without runs shows a plain 0 and leaves the rest empty, which JSON writes as null
    // rather than as zero miles.
    if (sums.runs == 0)
        return {"0", "", "", ""};
    return {std::to_string(sums.runs), fixed_text(sums.miles, 1), time_text(sums.minutes),
            sums.miles > 0 ? pace_text(static_cast<float>(sums.pace())) : ""};
}

// The cells must stay in step with period_columns: 3 for the period, 4 for its sums, 4 for the
// earlier sums and 2 for the earlier days make 13, one for each column.
std::vector<std::string> period_row(const Period& period) {
    std::vector<std::string> row = {period.label, iso_date(period.first), iso_date(period.last)};
    for (const Sums* sums : {&period.sums, &period.earlier})
        for (std::string& cell : sums_cells(*sums))
            row.push_back(std::move(cell));
    row.push_back(iso_date(period.earlier_first));
    row.push_back(iso_date(period.earlier_last));
    return row;
}

// The earlier columns repeat the headings of the current ones and are told apart in the plain
// table by their group label; CSV and JSON have no such label, so there the keys carry the
// difference.
std::vector<Column> period_columns(std::string_view period_heading) {
    const std::string earlier = "a year earlier";
    return {
        {"period", std::string(period_heading)},
        {"first_day", "from", Align::Left, CellKind::Text, "", Shown::MachineOnly},
        {"last_day", "to", Align::Left, CellKind::Text, "", Shown::MachineOnly},
        {"runs", "runs", Align::Right, CellKind::Number},
        {"miles", "miles", Align::Right, CellKind::Number},
        {"time", "time", Align::Right},
        {"pace_per_mile", "pace/mi", Align::Right},
        {"earlier_runs", "runs", Align::Right, CellKind::Number, earlier},
        {"earlier_miles", "miles", Align::Right, CellKind::Number, earlier},
        {"earlier_time", "time", Align::Right, CellKind::Text, earlier},
        {"earlier_pace_per_mile", "pace/mi", Align::Right, CellKind::Text, earlier},
        {"earlier_first_day", "", Align::Left, CellKind::Text, "", Shown::MachineOnly},
        {"earlier_last_day", "", Align::Left, CellKind::Text, "", Shown::MachineOnly},
    };
}

} // namespace

int totals_command(CommandArguments arguments, Streams& streams) {
    ReportOptions options;
    PeriodKind kind = PeriodKind::Month;
    int week_start = 0;
    RunChoice choice = RunChoice::All;
    std::optional<Date> today;
    std::vector<std::string> positional;
    // Handles the options that belong to this command alone, writing the choices into the
    // variables above by reference. Anything else is answered with NotCommon before a value is
    // looked for, leaving the index and the message as they were.
    const auto own = [&](CommandArguments all, std::size_t& index, std::string& message) {
        const std::string& option = all[index];
        if (option == "--races") {
            choice = RunChoice::RacesOnly;
            return OptionMatch::Taken;
        }
        if (option != "--by" && option != "--week-start" && option != "--today")
            return OptionMatch::NotCommon;
        // A missing value becomes an empty text, so --by without one fails every comparison below
        // and gets the same message as an unknown word.
        const std::string value = option_value(all, index).value_or("");
        if (option == "--by") {
            if (value == "week")
                kind = PeriodKind::Week;
            else if (value == "month")
                kind = PeriodKind::Month;
            else if (value == "year")
                kind = PeriodKind::Year;
            else
                message = "--by takes week, month or year";
        } else if (option == "--week-start") {
            const auto day = weekday_of_name(value);
            if (day)
                week_start = *day;
            else
                message = "--week-start takes a day of the week (Monday, tue, ...)";
        } else {
            today = parse_iso_date(value);
            if (!today)
                message = "--today takes a date YYYY-MM-DD";
        }
        // The message doubles as the failure flag: a branch that rejects its value must fill it,
        // or the option would pass as taken.
        return message.empty() ? OptionMatch::Taken : OptionMatch::Wrong;
    };
    // A status here ends the command at once with that exit code; without one the options are
    // complete and the work goes on.
    if (const auto status = parse_options(arguments, options, positional, streams, "totals", own))
        return *status;
    // Help comes before the check for stray arguments and before the folder is loaded, so it needs
    // no year files.
    if (options.help) {
        streams.out << help_text_top << common_options_help << help_text_bottom;
        return exit_success;
    }
    if (!positional.empty())
        return usage_error(streams, "totals", "unexpected argument " + positional.front());

    const auto loaded = load_folder(options, streams, "totals");
    if (!loaded)
        return exit_trouble;
    // An empty today is passed on as it is; the report then takes the last run it counted, which
    // with --races is the last race.
    const TotalsReport report = totals_report(loaded->folder.runs, kind, week_start, choice, today);
    // The notice goes to err so that CSV or JSON on out stays free of other text.
    if (report.undated > 0)
        streams.err
            << "stridemetrica-data totals: " << report.undated
            << " run(s) with no real date left out (stridemetrica-data check tells which)\n";

    const std::string_view heading = kind == PeriodKind::Week    ? "week of"
                                     : kind == PeriodKind::Month ? "month"
                                                                 : "year";
    Table periods{"periods", "", period_columns(heading)};
    for (const Period& period : report.periods)
        periods.rows.push_back(period_row(period));
    Table year_to_date{"year_to_date", "", period_columns("year to date")};
    // The row appears when either year has runs, so a year just begun still shows last year's
    // figures. With none in both spans the table stays empty.
    if (report.year_to_date.sums.runs > 0 || report.year_to_date.earlier.runs > 0)
        year_to_date.rows.push_back(period_row(report.year_to_date));

    // The plain form joins both tables into one, which works because they share the same columns;
    // the year to date becomes a footer.
    if (options.format == OutputFormat::Plain) {
        std::string title = "Totals by " + std::string(kind == PeriodKind::Week    ? "week"
                                                       : kind == PeriodKind::Month ? "month"
                                                                                   : "year");
        title += choice == RunChoice::RacesOnly ? ", races only" : ", races and training";
        if (kind == PeriodKind::Week)
            title += ", weeks from " + std::string(weekday_name(week_start));
        periods.title = title;
        // Must be taken before the footer rows are added: with 12 months it is 12, the index the
        // year-to-date row then gets.
        periods.footer_from = periods.rows.size();
        for (const auto& row : year_to_date.rows)
            periods.rows.push_back(row);
        periods.notes = {"pace: total time / total miles"};
        write_tables({periods}, OutputFormat::Plain, streams.out);
    } else {
        // For machines the year to date stays a table of its own under its own key, so that its
        // row is not mistaken for another period. It is written even when it has no rows.
        write_tables({periods, year_to_date}, options.format, streams.out);
    }
    // A folder loaded in part still gives its report, but the exit status tells scripts that the
    // figures may lack a file.
    return loaded->trouble ? exit_trouble : exit_success;
}

} // namespace sm::data_tool
