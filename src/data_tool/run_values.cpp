/*
 * Derives a run's numbers from its stored fields and turns numbers into report texts. The numeric
 * functions build on each other: kilometres come from run_miles and the pace from run_minutes. The
 * text functions return an empty string for a value that is not finite, which the JSON output
 * writes as null.
 */
#include "data_tool/run_values.h"

#include "numbers/minutes_and_seconds.h"
#include "numbers/number_text.h"

#include <cmath>
#include <cstdio>

namespace sm::data_tool {

double run_miles(const FolderRun& run) {
    return run.run.miles;
}

double run_kilometres(const FolderRun& run) {
    return run_miles(run) * kilometres_per_mile;
}

double run_minutes(const FolderRun& run) {
    return static_cast<double>(run.run.seconds) / 60 + run.run.minutes;
}

std::optional<float> run_pace(const FolderRun& run) {
    // Written as a negation so that a NaN would fail too; this also keeps the division away from
    // zero.
    if (!(run.run.miles > 0))
        return std::nullopt;
    const float pace = static_cast<float>(run_minutes(run) / run.run.miles);
    // A tiny distance can push the quotient beyond the range of float.
    if (!std::isfinite(pace))
        return std::nullopt;
    return pace;
}

std::optional<Date> run_date(const FolderRun& run) {
    return run_date(run.year, run.run.month, run.run.day);
}

bool is_race(const FolderRun& run) {
    return run.run.run_type == "R";
}

std::string stored_number_text(float value) {
    std::string text = numbers::number_text(value);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

std::string time_text(double minutes, TimeStyle style) {
    if (!std::isfinite(minutes))
        return "";
    // Rounding to whole seconds before the split carries properly: 59.995 minutes is 3599.7
    // seconds, becomes 3600 and prints as 1:00:00, not 59:60.
    const double rounded = std::round(minutes * 60);
    const bool negative = rounded < 0;
    const double total = std::fabs(rounded);
    const double hours = std::floor(total / 3600);
    const int rest = static_cast<int>(total - hours * 3600);
    char text[48];
    // Hours are tested after rounding, so that last example gets the long form in Short style too.
    if (style == TimeStyle::Short && hours == 0) {
        std::snprintf(text, sizeof text, "%s%d:%02d", negative ? "-" : "", rest / 60, rest % 60);
        return text;
    }
    std::snprintf(text, sizeof text, "%s%.0f:%02d:%02d", negative ? "-" : "", hours, rest / 60,
                  rest % 60);
    return text;
}

std::string pace_text(float pace_minutes) {
    if (!std::isfinite(pace_minutes) || pace_minutes < 0)
        return "";
    const numbers::MinutesAndSeconds split = numbers::split_minutes(pace_minutes);
    char text[32];
    std::snprintf(text, sizeof text, "%.0f:%02.0f", split.minutes, split.seconds);
    return text;
}

std::string fixed_text(double value, int decimals) {
    if (!std::isfinite(value))
        return "";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string result = text;
    // With two decimals, -0.001 prints as "-0.00" and loses its sign, while "-0.05" has a 5 and
    // keeps it.
    if (result == "-0" || result.rfind("-0.", 0) == 0) {
        // No minus sign in front of a value that rounds to zero.
        if (result.find_first_not_of("-0.") == std::string::npos)
            result.erase(0, 1);
    }
    return result;
}

} // namespace sm::data_tool
