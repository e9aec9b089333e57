/*
 * Turns an imported activity, or an entry of the program's own exported list, into a run for a
 * year file, or into a Skipped with the reason. An activity passes tests of sport, missing values,
 * limits, pace and date in turn, and the first that fails decides the reason. Both kinds of input
 * share date_refusal. Distances and times of activities are rounded here, whereas logged values
 * are taken from their text as they stand.
 */
#include "data_tool/activity_to_run.h"

#include "numbers/numeric_value.h"
#include "numbers/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <string_view>

namespace sm::data_tool {

namespace {

constexpr double metres_a_mile = 1609.344;
constexpr double longest_run_m = 500'000;
constexpr double longest_time_s = 10 * 24 * 3600.0;
// Faster than any human over a kilometre and more: a vehicle or a bad track.
constexpr double fastest_pace_s_a_km = 100;
// An activity without a sport is a run at paces from 3:00 to 15:00 a kilometre;
// faster is a ride, slower a walk.
constexpr double unknown_fastest_s_a_km = 180;
constexpr double unknown_slowest_s_a_km = 900;

constexpr std::array<std::string_view, 7> running_sports = {
    "running",        "trail_running",  "treadmill_running", "track_running",
    "street_running", "indoor_running", "virtual_running"};
// With no sport named, these sub sports are running ones.
constexpr std::array<std::string_view, 5> running_sub_sports = {"treadmill", "trail", "track",
                                                                "street", "indoor_running"};

template <std::size_t size>
bool listed(const std::array<std::string_view, size>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string two_digits(int value) {
    return std::string{static_cast<char>('0' + value / 10 % 10),
                       static_cast<char>('0' + value % 10)};
}

std::string date_text(const RunDate& date) {
    return std::to_string(date.year) + "-" + two_digits(date.month) + "-" + two_digits(date.day);
}

// With an offset, the seconds are shifted first and then split as if they were UTC, which yields
// the local date: a start at 23:30 UTC with an offset of 3600 falls on the next day. Without one,
// the machine's time zone decides.
std::optional<RunDate> date_of_seconds(std::int64_t seconds, std::optional<std::int32_t> offset) {
    const auto time = static_cast<std::time_t>(offset ? seconds + *offset : seconds);
    std::tm fields{};
    const bool converted =
        offset ? ::gmtime_r(&time, &fields) != nullptr : ::localtime_r(&time, &fields) != nullptr;
    if (!converted)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0.
    return RunDate{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

// A date the year files can hold, else why not.
std::optional<Skipped> date_refusal(const RunDate& date, int pivot) {
    if (date.year < 1900 || date.year >= 2100)
        return Skipped{SkipKind::Damaged,
                       "date " + date_text(date) + " is before 1900 or after 2099"};
    // Only the last two digits go through full_year. 1985 is passed as 85 and accepted only if the
    // pivot turns 85 back into 1985.
    const int read_back = full_year(date.year % 100, pivot);
    if (read_back != date.year)
        return Skipped{SkipKind::Unusable, "year " + std::to_string(date.year) +
                                               " would read back as " + std::to_string(read_back) +
                                               " (see --pivot)"};
    return std::nullopt;
}

// The nearest whole seconds, ties to even as all the program's rounding.
void set_time(NewRun& run, double seconds) {
    // Rounding comes before the split into minutes, so 119.6 s becomes 120 and is stored as 2 min
    // 0 s, never as 1 min 60 s.
    const double whole = std::nearbyint(seconds);
    run.minutes = static_cast<float>(numbers::floor_of(whole / 60));
    run.seconds = static_cast<float>(whole - 60.0 * run.minutes);
}

} // namespace

float miles_to_hundredths(double miles) {
    const numbers::DecimalDigits digits =
        numbers::round_half_up_to_decimals(numbers::decimal_digits(miles), 2);
    // The rounded digits are written as text, such as 311E-2 for 3.10686 miles, and read by the
    // same numeric_value that reads logged runs, so both sources give the same float for the same
    // decimal number.
    return numbers::numeric_value(std::to_string(digits.significand) + "E" +
                                  std::to_string(digits.exponent));
}

float miles_of_metres(double metres) {
    return miles_to_hundredths(metres / metres_a_mile);
}

bool sport_unknown(const importers::Activity& activity) {
    return activity.sport.empty() || activity.sport == "generic" ||
           activity.sport.rfind("sport_", 0) == 0;
}

bool is_running(const importers::Activity& activity, const MappingOptions& options) {
    const auto added = [&](const std::string& name) {
        // An empty name never matches, even if the options hold an empty entry. Otherwise every
        // activity without a sport would count as running.
        return !name.empty() && std::find(options.extra_sports.begin(), options.extra_sports.end(),
                                          name) != options.extra_sports.end();
    };
    if (listed(running_sports, activity.sport) || added(activity.sport) ||
        added(activity.sub_sport))
        return true;
    // A built-in sub sport counts only when the sport is unknown: "track" under a named sport such
    // as cycling does not make it a run. Names added by the options match in either field
    // regardless.
    return sport_unknown(activity) && listed(running_sub_sports, activity.sub_sport);
}

MappedRun run_of_activity(const importers::Activity& activity, RunKind kind,
                          const MappingOptions& options) {
    const bool running = is_running(activity, options);
    // An activity of unknown sport goes on, to be judged by its pace further down.
    if (!running && !sport_unknown(activity))
        return Skipped{SkipKind::NotARun, activity.sport};
    if (!activity.start_utc_s)
        return Skipped{SkipKind::Unusable, "no start date"};
    // Written as a negated comparison so that NaN is refused along with 0 and negative distances.
    if (!activity.distance_m || !(*activity.distance_m > 0))
        return Skipped{SkipKind::Unusable, "no distance"};
    const double metres = *activity.distance_m;
    std::optional<double> time =
        options.time == TimeChoice::Elapsed ? activity.elapsed_s : activity.timer_s;
    // The other time stands in only when the chosen one is absent, not when it is present but too
    // short.
    if (!time)
        time = options.time == TimeChoice::Elapsed ? activity.timer_s : activity.elapsed_s;
    if (!time || !(*time >= 0.5))
        return Skipped{SkipKind::Unusable, "no time"};
    if (!std::isfinite(metres) || metres > longest_run_m)
        return Skipped{SkipKind::Unusable, "distance over 500 km"};
    if (*time > longest_time_s)
        return Skipped{SkipKind::Unusable, "time over 10 days"};
    const double pace_s_a_km = *time / (metres / 1000);
    // 5000 m in 1500 s is 300 s a kilometre and passes. Exactly 180 or 900 passes too, and a sport
    // known as running skips these two limits.
    if (!running) {
        if (pace_s_a_km < unknown_fastest_s_a_km)
            return Skipped{SkipKind::NotARun, "unknown sport at a ride's pace"};
        if (pace_s_a_km > unknown_slowest_s_a_km)
            return Skipped{SkipKind::NotARun, "unknown sport at a walking pace"};
    }
    // Short distances are exempt, since a sprint can be this fast: a run of 200 m in 19 s, 95 s a
    // kilometre, is kept, but 1000 m in 95 s is refused.
    if (pace_s_a_km < fastest_pace_s_a_km && metres >= 1000)
        return Skipped{SkipKind::Unusable, "pace faster than 1:40 a kilometre"};

    // The activity's own offset wins over the one in the options. If both are empty,
    // date_of_seconds uses the machine's zone.
    const auto offset = activity.utc_offset_s ? activity.utc_offset_s : options.utc_offset_s;
    const auto date = date_of_seconds(*activity.start_utc_s, offset);
    if (!date)
        return Skipped{SkipKind::Damaged, "start out of range"};
    if (auto refusal = date_refusal(*date, options.pivot))
        return *refusal;

    NewRun run;
    run.date = *date;
    // Either source is enough: an activity marked as a race is logged as "R" whatever kind was
    // asked for.
    run.run_type = kind == RunKind::Race || activity.race ? "R" : "T";
    run.miles = miles_of_metres(metres);
    // Tested after rounding, because a positive distance can still round to nothing: 5 m is 0.003
    // miles and becomes 0.
    if (!(run.miles > 0))
        return Skipped{SkipKind::Unusable, "shorter than 0.01 miles"};
    set_time(run, *time);
    run.origin = RunOrigin::Activity;
    run.start_utc_s = *activity.start_utc_s;
    run.source = activity.source;
    return run;
}

MappedRun run_of_logged(const importers::LoggedRun& logged, const std::string& source, int pivot) {
    // The list reader has checked the date: YYYY-MM-DD.
    RunDate date;
    // The fixed positions and std::stoi depend on the checked form; other text could throw here.
    date.year = std::stoi(logged.date.substr(0, 4));
    date.month = std::stoi(logged.date.substr(5, 2));
    date.day = std::stoi(logged.date.substr(8, 2));
    if (auto refusal = date_refusal(date, pivot))
        return *refusal;
    NewRun run;
    run.date = date;
    run.run_type = logged.run_type;
    run.miles = numbers::numeric_value(logged.miles_text);
    run.minutes = numbers::numeric_value(logged.minutes_text);
    run.seconds = numbers::numeric_value(logged.seconds_text);
    // Only the distance is tested; minutes and seconds are passed on as read.
    if (!(run.miles > 0))
        return Skipped{SkipKind::Unusable, "no distance"};
    run.origin = RunOrigin::Logged;
    run.source = source;
    return run;
}

} // namespace sm::data_tool
