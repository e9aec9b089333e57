// predict: race times at the standard distances and training paces from one
// race, by Riegel's formula and by VDOT, beside the program's coaching table row.
#include "data_tool/command.h"
#include "data_tool/predictions.h"
#include "data_tool/report_options.h"
#include "data_tool/run_values.h"
#include "year_data/pace_table.h"
#include "year_data/table_key.h"

#include <cmath>

namespace sm::data_tool {

namespace {

// Printed ahead of the shared options, with help_text_bottom after them. The percentages repeat
// the values of training_paces, so a change there must be made here too.
constexpr std::string_view help_text_top =
    "Usage: stridemetrica-data predict TIME DISTANCE [OPTIONS]\n"
    "       stridemetrica-data predict --best [OPTIONS]\n"
    "Race times at the standard distances from one race, by Riegel's formula\n"
    "(T2 = T1 (D2/D1)^1.06) and by the Daniels-Gilbert VDOT (the time at which each\n"
    "distance gives the race's VDOT), the training paces of the VDOT, and the row of\n"
    "the program's coaching table for the race's 5 km or 10 km time (for another\n"
    "distance: for its 10 km time by Riegel).\n"
    "The training paces run at a fraction of the VDOT turned back into a speed by the\n"
    "oxygen-cost formula (easy 70%, threshold 88%, interval 97.5%, repetition 105%),\n"
    "a common approximation of the published tables; the marathon pace is the pace\n"
    "of the VDOT's predicted marathon.\n\n"
    "TIME      h:mm:ss, m:ss or minutes (20:00, 1:35:10, 42.5)\n"
    "DISTANCE  1mi, 5k, 10k, 15k, 10mi, half, marathon, or a number with km, mi or m\n"
    "          (8km, 3.1mi, 1500m)\n"
    "  --best        the race of the year files with the best VDOT in the 12 months\n"
    "                up to the last run\n";
constexpr std::string_view help_text_bottom =
    "Exit status: 0 done, 1 no race to predict from or a year file could not be\n"
    "loaded, 2 a wrong command line (an unknown distance, a time like 61:99).\n";

// The race to predict from, filled either from the command line or by best_recent_race. The run
// pointer is not owned: it points into the vector of runs and is good only as long as that vector
// lives.
struct Race {
    double metres = 0;
    double minutes = 0;
    std::string distance_text;
    const FolderRun* run = nullptr; // the run of --best
};

// The hundredth of a metre absorbs rounding from unit conversion, not a loosely measured course:
// 13.1 miles is about 21082.4 m, misses the half marathon's 21097.5 and is named in kilometres.
std::string distance_name(double metres) {
    for (const StandardDistance& distance : standard_distances)
        if (std::fabs(distance.metres - metres) < 0.01)
            return std::string(distance.name);
    return fixed_text(metres / 1000, 3) + " km";
}

// The race of the last 12 months up to the last dated run with the best VDOT.
std::optional<Race> best_recent_race(const std::vector<FolderRun>& runs) {
    // The first pass takes the latest date of all runs, races or not, so the window ends at the
    // last run and not today.
    std::optional<long> last_day;
    for (const FolderRun& run : runs)
        if (const auto date = run_date(run))
            last_day = std::max(last_day.value_or(day_number(*date)), day_number(*date));
    if (!last_day)
        return std::nullopt;
    std::optional<Race> best;
    double best_vdot = 0;
    for (const FolderRun& run : runs) {
        const auto date = run_date(run);
        const double minutes = run_minutes(run);
        // Written as !(x > 0) so that NaN is refused along with zero and negative values. The
        // window is 365 days including the last: with last_day 1000, days 636 to 1000 count and
        // 635 does not.
        if (!is_race(run) || !date || !(run.run.miles > 0) || !(minutes > 0) ||
            day_number(*date) <= *last_day - 365)
            continue;
        const double metres = run_miles(run) * metres_per_mile;
        const double value = vdot(metres, minutes);
        // The strict comparison keeps the earlier run in the list on a tie, and starting from 0
        // means a VDOT of zero or less is never chosen.
        if (std::isfinite(value) && value > best_vdot) {
            best_vdot = value;
            best = Race{metres, minutes, stored_number_text(run.run.miles) + " mi", &run};
        }
    }
    return best;
}

std::string per_km(double minutes_per_mile) {
    return pace_text(static_cast<float>(minutes_per_mile / kilometres_per_mile));
}

// Pace per mile from a total time: 20 minutes over 5000 m is 20 / 3.107, about 6.44 minutes a
// mile.
std::string paced(double minutes, double metres) {
    return pace_text(static_cast<float>(minutes / (metres / metres_per_mile)));
}

// The row the coaching screen picks for a time typed in minutes at 5 km or 10 km.
const coaching::PaceRow& coaching_row(double minutes, bool five_km) {
    // The table is keyed by 10 km times, so a 5 km time must become its 10 km equivalent before
    // table_key sees it.
    float typed = static_cast<float>(minutes);
    if (five_km)
        typed = coaching::ten_km_equivalent(typed);
    return coaching::pace_row_for(coaching::table_key(typed));
}

std::string minutes_seconds(int minutes, int seconds) {
    // Dividing by 60.0 keeps the fraction that integer division would lose: 7 and 30 give 7.5
    // minutes.
    return pace_text(static_cast<float>(minutes + seconds / 60.0));
}

} // namespace

// Settles on one race, from the arguments or from the year files, and works out its VDOT. The
// predictions, training paces and coaching row are then built as tables and written together at
// the end, so an error return leaves no partial report.
int predict_command(CommandArguments arguments, Streams& streams) {
    ReportOptions options;
    bool from_best = false;
    std::vector<std::string> positional;
    const auto own = [&](CommandArguments all, std::size_t& index, std::string&) {
        if (all[index] != "--best")
            return OptionMatch::NotCommon;
        from_best = true;
        return OptionMatch::Taken;
    };
    // A status here ends the command at once; no value means the options were taken and the work
    // goes on.
    if (const auto status = parse_options(arguments, options, positional, streams, "predict", own))
        return *status;
    if (options.help) {
        streams.out << help_text_top << common_options_help << help_text_bottom;
        return exit_success;
    }

    Race race;
    bool trouble = false;
    if (from_best) {
        if (!positional.empty())
            return usage_error(streams, "predict", "--best takes no TIME or DISTANCE");
        const auto loaded = load_folder(options, streams, "predict");
        if (!loaded)
            return exit_trouble;
        // Trouble in loading does not stop the prediction; it is kept for the exit status at the
        // end.
        trouble = loaded->trouble;
        const auto best = best_recent_race(loaded->folder.runs);
        if (!best) {
            streams.err << "stridemetrica-data predict: no race (R) with a date, distance and "
                           "time in the 12 months up to the last run\n";
            return exit_trouble;
        }
        race = *best;
        // The run lives in the loaded folder, which ends with this block.
        race.run = nullptr;
        // Reads the run through best, since race.run has just been cleared, and uses the old
        // distance_text before the assignment replaces it. run_date can be dereferenced because
        // best_recent_race passes over undated runs.
        race.distance_text = distance_name(race.metres) + " (" + race.distance_text + ") on " +
                             iso_date(*run_date(*best->run)) + ", " + best->run->file + " line " +
                             std::to_string(best->run->line);
    } else {
        if (positional.size() != 2)
            return usage_error(streams, "predict", "give a TIME and a DISTANCE, or --best");
        const auto minutes = parse_time(positional[0]);
        // The time must be above zero because vdot divides the distance by it.
        if (!minutes || !(*minutes > 0))
            return usage_error(streams, "predict",
                               "'" + positional[0] + "' is no time (h:mm:ss, m:ss or minutes)");
        const auto metres = parse_distance(positional[1]);
        if (!metres)
            return usage_error(streams, "predict",
                               "unknown distance '" + positional[1] +
                                   "' (1mi, 5k, 10k, 15k, 10mi, half, marathon, 8km, 3.1mi)");
        race = Race{*metres, *minutes, distance_name(*metres), nullptr};
    }

    const TimeStyle style =
        options.format == OutputFormat::Plain ? TimeStyle::Short : TimeStyle::Full;
    const double race_vdot = vdot(race.metres, race.minutes);
    // Below about 25 metres a minute the oxygen cost turns negative. 5 km in 250 minutes is 20
    // metres a minute, costs about -0.9 and is refused here, before vdot_time and
    // speed_at_fraction are given a VDOT they cannot use.
    if (!std::isfinite(race_vdot) || race_vdot <= 0) {
        streams.err << "stridemetrica-data predict: " << time_text(race.minutes, style) << " for "
                    << distance_name(race.metres) << " is too slow for the VDOT formulas\n";
        return exit_trouble;
    }

    // Only the other formats write this table; plain output gives the same facts in its opening
    // sentence.
    Table from{"race", ""};
    from.columns = {{"distance", "distance"},
                    {"metres", "metres", Align::Right, CellKind::Number},
                    {"time", "time", Align::Right},
                    {"vdot", "VDOT", Align::Right, CellKind::Number}};
    from.rows.push_back({race.distance_text, fixed_text(race.metres, 1),
                         time_text(race.minutes, style), fixed_text(race_vdot, 1)});

    Table predictions{"predictions", "Predicted race times"};
    predictions.columns = {
        {"distance", "distance"},
        {"riegel_time", "time", Align::Right, CellKind::Text, "Riegel"},
        {"riegel_pace_per_mile", "pace/mi", Align::Right, CellKind::Text, "Riegel"},
        {"vdot_time", "time", Align::Right, CellKind::Text, "VDOT"},
        {"vdot_pace_per_mile", "pace/mi", Align::Right, CellKind::Text, "VDOT"},
        {"vdot_pace_per_km", "pace/km", Align::Right, CellKind::Text, "VDOT"},
    };
    for (const StandardDistance& distance : standard_distances) {
        // The two estimates are independent. From 20 minutes at 5 km, Riegel gives 20 * 2^1.06,
        // about 41.7 minutes, for 10 km, while vdot_time searches for the time that yields the
        // race's VDOT. At the race's own distance both come back to the time given.
        const double riegel = riegel_time(race.minutes, race.metres, distance.metres);
        const double by_vdot = vdot_time(race_vdot, distance.metres);
        // per_km expects minutes a mile, so the pace is worked out per mile first.
        const double mile_pace = by_vdot / (distance.metres / metres_per_mile);
        predictions.rows.push_back({std::string(distance.name), time_text(riegel, style),
                                    paced(riegel, distance.metres), time_text(by_vdot, style),
                                    paced(by_vdot, distance.metres), per_km(mile_pace)});
    }

    Table paces{"training_paces", "Training paces of VDOT " + fixed_text(race_vdot, 1)};
    paces.columns = {{"pace", "pace"},
                     {"fraction_of_vdot", "of VDOT", Align::Right, CellKind::Number},
                     {"per_mile", "per mile", Align::Right},
                     {"per_km", "per km", Align::Right}};
    for (const TrainingPace& pace : training_paces) {
        // The marathon entry holds 0, for which training_fraction derives the fraction from the
        // predicted marathon time; the other entries give their fixed value.
        const double fraction = training_fraction(pace, race_vdot);
        const double speed = speed_at_fraction(race_vdot, fraction);
        // Metres a mile over metres a minute leaves minutes a mile: 250 metres a minute is about
        // 6.44.
        const double mile_pace = metres_per_mile / speed;
        paces.rows.push_back({std::string(pace.name), fixed_text(fraction, 3),
                              pace_text(static_cast<float>(mile_pace)), per_km(mile_pace)});
    }

    // The coaching table is keyed by a 10 km time in whole minutes.
    const bool five_km = race.metres == 5000;
    // Both comparisons are exact. A run of 3.1 miles, about 4989 m, is not taken as 5 km and goes
    // through Riegel.
    const bool ten_km = race.metres == 10000;
    // A 5 km time is passed on unchanged because coaching_row converts it; converting it here too
    // would do so twice. Other distances are brought to 10 km first: 15 km in 63 minutes becomes
    // about 41 minutes.
    const double keyed_minutes =
        five_km || ten_km ? race.minutes : riegel_time(race.minutes, race.metres, 10000);
    const coaching::PaceRow& row = coaching_row(keyed_minutes, five_km);
    Table coaching_table{"coaching_table", ""};
    // Shows the time used for the lookup, which for other distances is the Riegel 10 km time and
    // not the race's own.
    coaching_table.title = "The program's coaching table, row " +
                           std::to_string(row.ten_km_minutes) + " (10 km minutes) for " +
                           time_text(keyed_minutes, style) + (five_km ? " at 5 km" : " at 10 km") +
                           (five_km || ten_km ? "" : " by Riegel");
    coaching_table.columns = {{"ten_km_minutes", "10 km", Align::Right, CellKind::Number},
                              {"interval_per_mile", "interval/mi", Align::Right},
                              {"even_per_mile", "even/mi", Align::Right},
                              {"easy_slowest_per_mile", "easy to/mi", Align::Right}};
    coaching_table.rows.push_back(
        {std::to_string(row.ten_km_minutes),
         minutes_seconds(row.interval_minutes, row.interval_seconds),
         minutes_seconds(row.even_minutes, row.even_seconds),
         minutes_seconds(row.easy_limit_minutes, row.easy_limit_seconds)});
    coaching_table.notes = {"The easy runs go from the even pace to the slowest easy pace."};

    if (options.format == OutputFormat::Plain) {
        streams.out << "From " << time_text(race.minutes, style) << " at " << race.distance_text
                    << ": VDOT " << fixed_text(race_vdot, 1) << "\n\n";
        write_tables({predictions, paces, coaching_table}, OutputFormat::Plain, streams.out);
    } else {
        write_tables({from, predictions, paces, coaching_table}, options.format, streams.out);
    }
    // The report has been written in full either way; the status still tells a script that loading
    // had trouble.
    return trouble ? exit_trouble : exit_success;
}

} // namespace sm::data_tool
